/*
 * Flips a switch on a click and, through the list of members in its group, switches off the one
 * that was on before.
 */
#include "engine/toolkit/Toggle.h"

#include "engine/reflect/Type.h"

namespace engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
REGISTER_COMPONENT(ToggleGroup);

Ref<Toggle> ToggleGroup::Selected() const {
  const auto on = std::ranges::find_if(members_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return on == members_.end() ? nullptr : *on;
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::isOn_)
      .Field("onMark", &Toggle::onMark)
      .Field("offMark", &Toggle::offMark)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged);
}
REGISTER_COMPONENT(Toggle);

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const bool mustStayOn = isOn_ && group && !group->allowSwitchOff;
  if (IsUsable() && !mustStayOn) SetOn(!isOn_);
}

void Toggle::OnCreate() {
  if (group) {
    // Tested before joining, so that of several members created on, the first stays on and the
    // later ones start off, without an event.
    isOn_ = isOn_ && !group->Selected();
    group->members_.push_back(this);
  }
  ShowMarks();
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  // The other goes off first, while this one still counts as off; otherwise Selected() could
  // return this toggle. Its event therefore comes before this one's.
  if (const Ref<Toggle> other = on && group ? group->Selected() : nullptr) other->SetOn(false);
  isOn_ = on;
  ShowMarks();
  onValueChanged.Raise(on);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(isOn_);
  if (offMark) offMark->SetActive(!isOn_);
}

}  // namespace engine
