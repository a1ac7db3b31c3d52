/*
 * Passes a pointer click on to the bound handlers, but only while the control is usable.
 */
#include "engine/toolkit/Button.h"

#include "engine/reflect/Type.h"

namespace engine {

void Button::Describe(Type<Button>& type) { type.Base<Control>().Field("onClick", &Button::onClick); }
REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsUsable()) onClick.Raise();
}

}  // namespace engine
