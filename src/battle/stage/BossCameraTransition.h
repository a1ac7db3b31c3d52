// A boss's entrance: its own camera circles it, it roars, and the battle's cameras take over again.
#pragma once

#include <functional>

#include "battle/stage/PoolManager.h"

namespace barricade {

// Circles its object around another, about the world's up axis.
class CameraOrbit : public Component {
 public:
  static void Describe(Type<CameraOrbit>& type);
  // Stops or starts every orbit at once.
  static bool& rotating();

 private:
  void OnUpdate() override;

  float speed = 30;  // degrees a second
  Ref<SceneObject> rotationCenter;
};

class BossCameraTransition : public Component {
 public:
  static void Describe(Type<BossCameraTransition>& type);

  // `callBack` runs when the boss may start walking.
  void Show(std::function<void()> callBack);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine PlayEntrance(std::function<void()> callBack);
  void UseBossCamera(bool use);

  Ref<SceneObject> Camera;
  Ref<CameraOrbit> camearRotation;
  Vec3 originalPos{0, 0, 0};
  Vec3 originalEulerAngles{0, 0, 0};
  AttachedEffect screamEffect{"Prefabs/Effect/Scream"};
  bool usingBossCamera_ = false;
};

}  // namespace barricade
