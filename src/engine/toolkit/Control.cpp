/*
 * Keeps the interactable and pressed state of a control and shows it as a tint on the widget scope
 * and as an override sprite on the object's image.
 */
#include "engine/toolkit/Control.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
  type.Base<Widget>()
      .Property("interactable", &Control::Interactable, &Control::SetInteractable)
      .Field("pressedTint", &Control::pressedTint)
      .Field("disabledTint", &Control::disabledTint)
      .Field("disabledSprite", &Control::disabledSprite);
}

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowSprite();
}

bool Control::IsUsable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  // Starts at the control's own object, so a group there counts too. A disabled group is passed
  // over.
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

void Control::Narrow(WidgetScope& scope) const {
  // Looks at the control's own flag, not at IsUsable, so a canvas group brings no disabled tint.
  if (!interactable_) {
    scope.tint = scope.tint * disabledTint;
  } else if (pressed_) {
    scope.tint = scope.tint * pressedTint;
  }
}

// With an image on the object, that image's raycastTarget decides instead.
bool Control::CatchesPointer(Vec2 /*point*/) const { return !Object().Get<Image>(); }

void Control::ShowSprite() {
  if (!disabledSprite) return;
  if (const Ref<Image> image = Object().Get<Image>())
    image->SetOverrideSprite(interactable_ ? nullptr : disabledSprite);
}

}  // namespace engine
