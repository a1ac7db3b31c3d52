/*
 * Shows the ad that the ads module currently holds and lets the player claim its reward. Opening
 * starts the loading of the textures, picks the caption by ad type and holds back the back button
 * for a while. A claim goes to the ad info, whose answer closes the dialog if granted and is
 * passed to the caller's callback.
 */
#include "shell/offers/TarloAdDialog.h"

#include "client/ads/AdsModule.h"
#include "client/ads/TarloAdInfo.h"
#include "client/host/Client.h"
#include "engine/reflect/Type.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/Image.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

constexpr float BackDelay = 3;

// As large as fits the image, in its own proportions.
void ShowTexture(RawImage& image, const TexturePtr& texture) {
  // A missing texture disables the image, so no blank rectangle is drawn. An image of 400 by 300
  // with a texture of 800 by 400 has scales of 0.5 and 0.75; the smaller one gives 400 by 200.
  image.SetTexture(texture);
  image.SetEnabled(texture != nullptr);
  if (!texture) return;
  const Vec2 scales = image.Frame().Size() / texture->Size();
  image.Frame().SetSize(texture->Size() * std::min(scales.x, scales.y));
}

}  // namespace

REGISTER_COMPONENT(TarloAdDialog);

void TarloAdDialog::Describe(Type<TarloAdDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("img", &TarloAdDialog::img)
      .Field("QRCode", &TarloAdDialog::QRCode)
      .Field("btnBack", &TarloAdDialog::btnBack)
      .Field("goInstall", &TarloAdDialog::goInstall)
      .Field("goView", &TarloAdDialog::goView)
      .Method("OnUIShowArgs", &TarloAdDialog::OnUIShowArgs)
      .Method("GetReward", &TarloAdDialog::GetReward)
      .Method("OnCloseClick", &TarloAdDialog::OnCloseClick);
}

// When there is no ad, the callback is dropped without being called.
void TarloAdDialog::Show(Callback onReward) {
  if (Client::Ins()->Ads->TarloAdInfo()) OpenOver<TarloAdDialog>({"UI/AlphaBGBlock"}, std::move(onReward));
}

void TarloAdDialog::OnUIShowArgs(const Callback& callback) {
  onReward = callback;
  info = Client::Ins()->Ads->TarloAdInfo();
  // Loading may finish after the dialog is gone, so the reference is tested before the pictures
  // are touched.
  info->LoadADTextureAysnc([self = Ref<TarloAdDialog>(this)] {
    if (self) self->ShowPictures();
  });
  goInstall->SetActive(info->ADType == TarloAdType::Install);
  goView->SetActive(info->ADType == TarloAdType::View);
  btnBack->SetActive(false);
  Invoke([this] { ShowBackBtn(); }, BackDelay);
}

void TarloAdDialog::ShowPictures() {
  ShowTexture(*img, info->ADTexture);
  ShowTexture(*QRCode, info->QRCodeTexture);
}

void TarloAdDialog::GetReward() {
  // Stops a repeated claim before it is sent; the callback does not hear of it.
  if (info->IsRewarded) return CommonTip::Show("奖励已经领取过啦");
  // A reward that the server has granted is handed over even if the player has left meanwhile.
  info->GetReward([self = Ref<TarloAdDialog>(this), callback = onReward](bool granted) {
    if (granted && self) self->CloseThis();
    if (callback) callback(granted);
  });
}

void TarloAdDialog::OnUIClose() { Client::Ins()->Ads->CloseTarloAd(); }

}  // namespace barricade
