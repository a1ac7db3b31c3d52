#include "client/ads/AdsModule.h"

#include "client/Ports.h"
#include "client/ads/TarloAds.h"
#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/AnchoredRect.h"

namespace barricade {
namespace {

HostCallback AlwaysWithObject(AdsModule::Callback callback) {
  if (!callback) return nullptr;
  return [callback](const std::optional<JObject>& answer) { callback(answer.value_or(JObject())); };
}

bool HasRect(const Ref<AnchoredRect>& rect, std::string_view operation) {
  if (!rect) Log::Error("[AdModule]:{} Rect is NULL", operation);
  return static_cast<bool>(rect);
}

}  // namespace

AdsModule::AdsModule(Client& client) : BaseModule(client) {}

AdsModule::~AdsModule() = default;

void AdsModule::Init(std::function<void()> cb) {
  cb();
  NativeModule::InitAds();
}

void AdsModule::Ready() {
  if (!client_.Config.TVMode) return;
  tarloAds_ = std::make_unique<TarloAds>();
  tarloAds_->Init();
}

bool AdsModule::IsVideoReady(const std::string& placement) { return NativeModule::IsVideoAdsReady(placement); }

void AdsModule::ShowVideo(const std::string& placement, Callback start, Callback finish) {
  client_.Native->ShowVideoAds(placement, AlwaysWithObject(std::move(start)), AlwaysWithObject(std::move(finish)));
}

void AdsModule::ShowInter(const std::string& placement, Callback start, Callback finish) {
  client_.Native->ShowInterAds(placement, AlwaysWithObject(std::move(start)), AlwaysWithObject(std::move(finish)));
}

void AdsModule::ShowBanner(const std::string& placement) { NativeModule::ShowBannerAds(placement); }

void AdsModule::HideBanner() { NativeModule::HideBannerAds(); }

void AdsModule::ShowNative(Ref<AnchoredRect> rect, Ref<Camera> mainCamera, const std::string& placement) {
  if (HasRect(rect, "ShowNative")) NativeModule::ShowNativeAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::ShowFloat(Ref<AnchoredRect> rect, Ref<Camera> mainCamera, const std::string& placement) {
  if (HasRect(rect, "ShowFloat")) NativeModule::ShowFloatAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::ShowBox(Ref<AnchoredRect> rect, Ref<Camera> mainCamera, const std::string& placement) {
  if (HasRect(rect, "ShowBox")) NativeModule::ShowBoxAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideNative() { NativeModule::HideNativeAds(); }

void AdsModule::HideFloat() { NativeModule::HideFloatAds(); }

void AdsModule::HideBox() { NativeModule::HideBoxAds(); }

std::string AdsModule::GetCornerInfo(const AnchoredRect& rect, const Ref<Camera>& mainCamera) {
  const auto toViewport = [&](Vec3 corner) {
    return mainCamera ? Vec2(mainCamera->WorldToViewportPoint(corner)) : Vec2(corner) / Screen::Size();
  };
  const auto corners = rect.WorldCorners();
  const Vec2 topLeft = toViewport(corners[1]);
  const Vec2 bottomRight = toViewport(corners[3]);
  return fmt::format("{0}|{1}|{2}|{3}", topLeft.x, 1 - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y);
}

std::shared_ptr<TarloAdInfo> AdsModule::TarloAdInfo() const { return tarloAds_ ? tarloAds_->AdInfo : nullptr; }

bool AdsModule::IsTarloAdReady() const { return TarloAds::IsShow(); }

void AdsModule::ShowTarloAd(std::function<void(bool)> onReward) {
  if (!tarloAds_) return;
  if (tarloAds_->AdInfo && !tarloAds_->AdInfo->IsRewarded) return ClientPorts::Get().ShowTarloAdDialog(onReward);
  ClientPorts::Get().ShowWaitTip();
  tarloAds_->GetAd([onReward](bool ok, const auto&, const std::string& error) {
    ClientPorts::Get().HideWaitTip();
    if (ok) return ClientPorts::Get().ShowTarloAdDialog(onReward);
    ClientPorts::Get().ShowTip(error);
    if (onReward) onReward(false);
  });
}

void AdsModule::CloseTarloAd() {
  if (tarloAds_) tarloAds_->GetAd(nullptr);
}

}  // namespace barricade
