#include "core/components/Motion.h"

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace barricade {

void Rotate::Describe(Type<Rotate>& type) {
  type.Field("eulerAngle", &Rotate::eulerAngle).Field("timeScale", &Rotate::timeScale);
}

void Move::Describe(Type<Move>& type) { type.Field("speed", &Move::speed); }

void MouseLook::Describe(Type<MouseLook>& type) {
  type.Field("axes", &MouseLook::axes)
      .Field("sensitivityX", &MouseLook::sensitivityX)
      .Field("sensitivityY", &MouseLook::sensitivityY)
      .Field("minimumY", &MouseLook::minimumY)
      .Field("maximumY", &MouseLook::maximumY);
}

void MouseLook::OnUpdate() {
  const float turn = axes == RotationAxes::MouseY ? 0 : Input::Axis(InputAxis::MouseX) * sensitivityX;
  if (axes == RotationAxes::MouseX) return Object().Rotate({0, turn, 0});
  rotationY = glm::clamp(rotationY + Input::Axis(InputAxis::MouseY) * sensitivityY, minimumY, maximumY);
  Object().SetLocalEuler({-rotationY, Object().LocalEuler().y + turn, 0});
}

void CameraFly::Describe(Type<CameraFly>& type) {
  type.Field("speed", &CameraFly::speed).Field("boostSpeed", &CameraFly::boostSpeed);
}

void CameraFly::OnUpdate() {
  const float step = (Input::KeyHeld(Key::LeftShift) ? boostSpeed : speed) * Time::Delta();
  Object().Translate(step * Vec3(Input::Axis(InputAxis::Horizontal), 0, Input::Axis(InputAxis::Vertical)));
}

REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(Move);
REGISTER_COMPONENT(MouseLook);
REGISTER_COMPONENT(CameraFly);

}  // namespace barricade
