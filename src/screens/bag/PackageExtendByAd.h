// Offers one more place in the bag for a video.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace barricade {

class PackageExtendByAd : public UIBehaviour {
 public:
  static void Describe(Type<PackageExtendByAd>& type);
  // Does nothing while the last offer is too recent.
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnAdClick();
};

}  // namespace barricade
