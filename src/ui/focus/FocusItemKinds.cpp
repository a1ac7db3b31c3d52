/*
 * Specialises the plain focus item by overriding some of its steps and leaving the rest to the
 * base. The text field and press kinds keep state between press, release and loss of focus, so
 * their overrides depend on one another. The slider, multi and except kinds only change what an
 * arrow key does.
 */
#include "ui/focus/FocusItemKinds.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Slider.h"

namespace barricade {

REGISTER_COMPONENT(FocusGuideItem);
REGISTER_COMPONENT(FocusInputItem);
REGISTER_COMPONENT(FocusSliderItem);
REGISTER_COMPONENT(FocusItemPress);
REGISTER_COMPONENT(FocusItemMulti);
REGISTER_COMPONENT(FocusItemWithExcept);

void FocusGuideItem::Describe(Type<FocusGuideItem>& type) { type.Base<FocusItem>(); }

void FocusInputItem::Describe(Type<FocusInputItem>& type) {
  type.Base<FocusItem>().Field("inputItem", &FocusInputItem::inputItem);
}

void FocusInputItem::OnCreate() {
  FocusItem::OnCreate();
  if (!inputItem) inputItem = Object().Get<InputField>();
}

void FocusInputItem::OnFocused() {
  FocusItem::OnFocused();
  isFoucsed = true;
  strInput = inputItem->GetText();
}

void FocusInputItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isFoucsed = false;
}

// The press that submits the text must not, on its release, start the editing again.
void FocusInputItem::OnPointerUp() {
  // Set on the way down from whether the field was being edited; the exchange clears it, so the
  // next release clicks again.
  std::exchange(confirmEndsEditing_, false) ? inputItem->EndEditing() : DoPointerClick();
}

void FocusInputItem::OnLateUpdate() {
  // What was typed in the frame in which the editing ended still counts.
  const bool edited = std::exchange(wasEditing_, inputItem->IsEditing()) || wasEditing_;
  if (!isFoucsed) return;
  if (edited) {
    strInput = inputItem->GetText();
  } else if (inputItem->GetText() != strInput) {
    // Text set from elsewhere while focused is put back to what was last seen in editing or on
    // gaining the focus.
    inputItem->SetText(strInput);
  }
}

void FocusSliderItem::Describe(Type<FocusSliderItem>& type) {
  type.Base<FocusItem>().Field("steps", &FocusSliderItem::steps);
}

Ref<FocusItem> FocusSliderItem::Get(FocusDirType dir, const FocusItems& list) {
  const Ref<Slider> slider = Object().Get<Slider>();
  if (dir == FocusDirType::Up || dir == FocusDirType::Down || !slider->IsUsable()) return FocusItem::Get(dir, list);
  // A range of 0 to 1 with 10 steps moves by 0.1; with whole numbers, 0 to 5 would give 0.5 and is
  // raised to 1.
  const float step = std::max((slider->MaxValue() - slider->MinValue()) / steps, slider->wholeNumbers ? 1.0f : 0.0f);
  slider->SetValue(slider->Value() + (dir == FocusDirType::Right ? step : -step));
  return this;
}

void FocusItemPress::Describe(Type<FocusItemPress>& type) {
  type.Base<FocusItem>()
      .Field("needWaitforSec", &FocusItemPress::needWaitforSec)
      .Field("perSec", &FocusItemPress::perSec);
}

void FocusItemPress::OnPointerDown() {
  if (!MayClick()) return;
  EndPress();
  isLoseFocus = false;
  // By default the first click comes after 0.3 s and then 15 a second; the lower bound of 1
  // prevents a division by zero.
  repeat_ = InvokeRepeating([this] { OnDown(); }, needWaitforSec, 1.0f / std::max(perSec, 1));
}

void FocusItemPress::OnPointerUp() {
  // No repeat has clicked yet, so the press was short and its click is due now.
  if (!isDown) OnDown();
  EndPress();
}

void FocusItemPress::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  EndPress();
  // Only a new press clears this, so a release after the focus has gone and come back does not
  // click.
  isLoseFocus = true;
}

void FocusItemPress::OnDisable() {
  FocusItem::OnDisable();
  EndPress();
}

void FocusItemPress::OnDown() {
  if (isLoseFocus || !MayClick()) return;
  isDown = true;
  DoPointerClick();
}

void FocusItemPress::EndPress() {
  repeat_.Stop();
  isDown = false;
}

void FocusItemMulti::Describe(Type<FocusItemMulti>& type) {
  DescribeDirections(type.Base<FocusItem>(), &FocusItemMulti::preferred, "", "s");
}

Ref<FocusItem> FocusItemMulti::FindTheItem(const FocusItems& items) {
  const auto found = std::ranges::find_if(items, [](const Ref<FocusItem>& item) { return item && item->IsActive(); });
  return found != items.end() ? *found : nullptr;
}

// Get asks here only without an active neighbour, which therefore goes before the preferred items.
Ref<FocusItem> FocusItemMulti::Find(FocusDirType dir, const FocusItems& list) {
  const Ref<FocusItem> listed = FindTheItem(preferred[dir]);
  return listed ? listed : FocusItem::Find(dir, list);
}

void FocusItemWithExcept::Describe(Type<FocusItemWithExcept>& type) {
  DescribeDirections(type.Base<FocusItem>(), &FocusItemWithExcept::excepted, "", "Except");
}

// The list comes by value, so the caller's own stays whole.
FocusItems FocusItemWithExcept::Except(FocusItems l, const FocusItems& r) {
  for (const Ref<FocusItem>& item : r) std::erase(l, item);
  return l;
}

Ref<FocusItem> FocusItemWithExcept::Get(FocusDirType dir, const FocusItems& list) {
  // Taking the neighbour here bypasses the ReleaseFirst in the base Get.
  return !list.empty() && !disabled[dir] && Neighbour(dir) ? Neighbour(dir) : FocusItem::Get(dir, list);
}

Ref<FocusItem> FocusItemWithExcept::Find(FocusDirType dir, const FocusItems& list) {
  return FocusItem::Find(dir, Except(list, excepted[dir]));
}

}  // namespace barricade
