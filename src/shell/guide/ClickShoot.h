// Waits for the player's first shot, and ends the shoot guide's first step a little later.
#pragma once

#include "core/util/Singleton.h"

namespace engine {
class AnchoredRect;
}  // namespace engine

namespace barricade {

class ClickShoot : public Singleton<ClickShoot> {
 public:
  static void Describe(Type<ClickShoot>& type);

  // For every shot; only the first counts.
  void Click();
  // The sight is a button, so that a remote can shoot too.
  void OnSightClick();

 private:
  Ref<AnchoredRect> sight;
  // Real seconds.
  float wait = 5;
  bool _isClick = false;
};

}  // namespace barricade
