// Components that move their object along its own axes, steadily or by hand.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace barricade {

class Rotate : public Component {
 public:
  static void Describe(Type<Rotate>& type);

  // Degrees a second.
  Vec3 eulerAngle{0, 0, 0};
  bool timeScale = true;

 private:
  void OnUpdate() override { Object().Rotate(eulerAngle * (timeScale ? Time::Delta() : Time::RealDelta())); }
};

class Move : public Component {
 public:
  static void Describe(Type<Move>& type);

  Vec3 speed{0, 0, 10};

 private:
  void OnUpdate() override { Object().Translate(speed * Time::Delta()); }
};

NAMED_ENUM(RotationAxes, MouseXAndY, MouseX, MouseY);

// Turns with the mouse. Only the pitch is limited.
class MouseLook : public Component {
 public:
  static void Describe(Type<MouseLook>& type);

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 5;
  float sensitivityY = 5;
  float minimumY = -60;
  float maximumY = 60;

 private:
  void OnUpdate() override;

  float rotationY = 0;
};

// Flies with the arrow keys, faster with the left Shift key.
class CameraFly : public Component {
 public:
  static void Describe(Type<CameraFly>& type);

  float speed = 10;
  float boostSpeed = 20;

 private:
  void OnUpdate() override;
};

}  // namespace barricade
