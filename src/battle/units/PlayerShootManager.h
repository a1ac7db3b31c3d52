// Turns the player's taps on the battlefield into shots.
#pragma once

#include "core/util/Singleton.h"

namespace barricade {

class Zombie;

class PlayerShootManager : public Singleton<PlayerShootManager> {
 public:
  // What a tap on that pixel does, for a remote control too. Only while the battle is being played.
  void ShootFromScreen(Vec2 pixel);
  // Nothing happens without a target.
  void Shoot(Vec3 bulletSpawnPos);
  static int GetDamage();

 private:
  void OnUpdate() override;
  void ShowMarker(Vec2 pixel);

  Ref<SceneObject> focusObj;
  Ref<Zombie> FocusZombie;
};

}  // namespace barricade
