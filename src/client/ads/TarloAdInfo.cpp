#include "client/ads/TarloAdInfo.h"

#include "client/Ports.h"
#include "client/ads/TarloAds.h"
#include "core/resources/UResources.h"
#include "engine/base/Engine.h"
#include "engine/render/Texture.h"
#include "ui/widgets/QRGenerator.h"

namespace barricade {

TarloAdInfo::TarloAdInfo(const JObject& data)
    : ID(data["id"].AsInt()),
      ADType(data["type"].AsEnum<TarloAdType>()),
      ADUrl(data["url"].AsString()),
      ImageUrl(data["img"].AsString()),
      IsRewarded(data["rewarded"].OptBool()),
      texturePath(fmt::format("{0}/ADImages/{1}", Engine::Current().DataDir().string(), ID)) {}

JObject TarloAdInfo::ToJson() const {
  return {{"id", ID}, {"type", static_cast<int>(ADType)}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void TarloAdInfo::GetReward(std::function<void(bool)> onDone) {
  WebForm form = TarloAds::ViewerForm();
  form.AddField("adv_id", std::to_string(ID));
  const auto onReply = [self = shared_from_this(), onDone](bool ok, const JToken& data, const std::string& error) {
    if (ok) {
      self->IsRewarded = true;
    } else {
      ClientPorts::Get().ShowTip(error);
    }
    onDone(ok && data.OptObject()["reward"].OptBool());
  };
  TarloAds::RequestAPI(form, "/api/Adv/get_adv_reward", onReply);
}

void TarloAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  if (!ShouldFetchPicture()) return onDone();
  UResources::LoadAssetAsync(texturePath, ImageUrl, [self = shared_from_this(), onDone](const WebRequestPtr& download) {
    self->ApplyPicture(*download);
    onDone();
  });
}

void TarloAdInfo::LoadADTexture() {
  if (ShouldFetchPicture()) ApplyPicture(*UResources::LoadAsset(texturePath, ImageUrl));
}

// The address comes from the server, which must not be able to name a local file.
bool TarloAdInfo::ShouldFetchPicture() const { return !ADTexture && IsWebAddress(ImageUrl); }

void TarloAdInfo::ApplyPicture(const WebRequest& download) {
  const std::optional<Bitmap> picture = download.Error().empty() ? Bitmap::Decode(download.Text()) : std::nullopt;
  if (!picture) return Log::Warning("Download Texture Fail! Error:{}", download.Error());
  ADTexture = std::make_shared<Texture>(*picture);
  if (!ADUrl.empty()) QRCodeTexture = QRGenerator::EncodeString(ADUrl, colors::Black, colors::White);
  UResources::SaveAsset(texturePath, ImageUrl, download);
}

}  // namespace barricade
