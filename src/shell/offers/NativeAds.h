// On a view's root, keeps one of the host's ads inside a rectangle while that view is on top.
#pragma once

#include "engine/base/Enum.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class AnchoredRect;
}  // namespace engine

namespace barricade {

NAMED_ENUM(NativeAdsType, Native = 0, Float = 1);

class NativeAds : public UIBehaviour {
 public:
  static void Describe(Type<NativeAds>& type);

  void OnUIShow(const Arguments& /*args*/) override { ShowAd(); }
  void OnUIResume(bool /*fromCover*/) override { ShowAd(); }
  void OnUIPause(bool /*cover*/) override { HideAd(); }
  void OnUIClose() override { HideAd(); }

 private:
  void ShowAd() const;
  void HideAd() const;

  NativeAdsType adsType = NativeAdsType::Native;
  Ref<AnchoredRect> rect;
};

}  // namespace barricade
