/*
 * Passes the view's callbacks on to the ads module: showing and resuming lead to ShowAd, pausing
 * and closing to HideAd, and adsType picks the kind of ad.
 */
#include "shell/offers/NativeAds.h"

#include "client/ads/AdsModule.h"
#include "client/host/Client.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/AnchoredRect.h"
#include "model/services/Utils.h"

namespace barricade {

REGISTER_COMPONENT(NativeAds);

void NativeAds::Describe(Type<NativeAds>& type) {
  type.Base<UIBehaviour>().Field("adsType", &NativeAds::adsType).Field("rect", &NativeAds::rect);
}

void NativeAds::ShowAd() const {
  AdsModule& ads = *Client::Ins()->Ads;
  if (adsType == NativeAdsType::Native) ads.ShowNative(rect, Utils::MainCameraCache());
  if (adsType == NativeAdsType::Float) ads.ShowFloat(rect, Utils::MainCameraCache());
}

// Must mirror the branches of ShowAd: a kind handled only there would stay on screen after the
// view is left.
void NativeAds::HideAd() const {
  AdsModule& ads = *Client::Ins()->Ads;
  if (adsType == NativeAdsType::Native) ads.HideNative();
  if (adsType == NativeAdsType::Float) ads.HideFloat();
}

}  // namespace barricade
