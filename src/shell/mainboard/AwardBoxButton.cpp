/*
 * Keeps a UI button over the box's position on screen and opens the same coin dialog when clicked.
 * The position is worked out anew in each late update, from world to screen to this object's local
 * space.
 */
#include "shell/mainboard/AwardBoxButton.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/AnchoredRect.h"
#include "model/services/Utils.h"
#include "shell/mainboard/AwardBox.h"
#include "shell/rewards/CoinAwardDialog.h"

namespace barricade {

REGISTER_COMPONENT(AwardBoxButton);

void AwardBoxButton::Describe(Type<AwardBoxButton>& type) {
  type.Requires<AnchoredRect>().Field("button", &AwardBoxButton::button).Method("OnClick", &AwardBoxButton::OnClick);
}

void AwardBoxButton::OnClick() { CoinAwardDialog::Show(); }

void AwardBoxButton::OnLateUpdate() {
  const Ref<AwardBox> box = AwardBox::Ins();
  const Ref<Camera> camera = Utils::MainCameraCache();
  button->SetActive(box && box->Object().IsActive() && camera);
  // An active button proves that both the box and the camera exist, so they can be used below.
  if (!button->ActiveSelf()) return;
  const Vec2 pixel(camera->WorldToScreenPoint(box->Object().Position()));
  button->SetLocalPosition(Vec3(Object().Get<AnchoredRect>()->ScreenToLocal(pixel), 0));
}

}  // namespace barricade
