/*
 * Shows the box at a fixed place, watches it each update, and opens the coin dialog when it is
 * pressed. A box outside the main camera's picture, or without such a camera, is hidden before any
 * press is looked at.
 */
#include "shell/mainboard/AwardBox.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "model/services/Utils.h"
#include "shell/rewards/CoinAwardDialog.h"

namespace barricade {

namespace {

bool IsInPicture(const Camera& camera, const SceneObject& object) {
  const Vec3 point = camera.WorldToViewportPoint(object.Position());
  // The depth test is needed because a point behind the camera can also project into the 0 to 1
  // range.
  return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool IsPressed(const Camera& camera, const SceneObject& object) {
  if (!Input::MouseDown() || Utils::IfTouchUI()) return false;
  const Ray ray = camera.ScreenPointToRay(Input::MousePosition());
  // The ray is limited to the box's own tag, so objects with other tags do not block a press.
  const std::optional<RayHit> hit = Physics::Raycast(ray, camera.farClipPlane, {.tag = object.tag});
  return hit && hit->object == &object;
}

}  // namespace

REGISTER_COMPONENT(AwardBox);

void AwardBox::Show() {
  if (!Ins()) return;
  SceneObject& box = Ins()->Object();
  box.SetActive(true);
  box.SetPosition({2, 3, 0});
  box.GetInChildren<ParticleSystem>()->Play();
}

void AwardBox::Hide() {
  if (Ins()) Ins()->Object().SetActive(false);
}

void AwardBox::OnUpdate() {
  const Ref<Camera> camera = Utils::MainCameraCache();
  if (!camera || !IsInPicture(*camera, Object())) return Hide();
  if (IsPressed(*camera, Object())) CoinAwardDialog::Show();
}

}  // namespace barricade
