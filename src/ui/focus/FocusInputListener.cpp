/*
 * Polls the keys in each update and raises the matching events, directions first, then confirm,
 * back, menu and home. Any one key of a group is enough for its event. Confirm releases alone pass
 * through a timer, so that a quick second one goes out as OnPointerDropped.
 */
#include "ui/focus/FocusInputListener.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

constexpr Key ConfirmKeys[] = {Key::Return, Key::Joystick0, Key::LineFeed};
constexpr Key BackKeys[] = {Key::Escape, Key::Pause, Key::Joystick11, Key::Joystick1};
constexpr Key MenuKeys[] = {Key::Menu, Key::RightControl};

}  // namespace

REGISTER_COMPONENT(FocusInputListener);

bool FocusInputListener::IsLeftArrow() { return Input::KeyUp(Key::Left); }
bool FocusInputListener::IsRightArrow() { return Input::KeyUp(Key::Right); }
bool FocusInputListener::IsUpArrow() { return Input::KeyUp(Key::Up); }
bool FocusInputListener::IsDownArrow() { return Input::KeyUp(Key::Down); }
bool FocusInputListener::IsPointerDown() { return std::ranges::any_of(ConfirmKeys, Input::KeyDown); }
bool FocusInputListener::IsPointerUp() { return std::ranges::any_of(ConfirmKeys, Input::KeyUp); }
bool FocusInputListener::IsBackDown() { return std::ranges::any_of(BackKeys, Input::KeyDown); }
bool FocusInputListener::IsBackUp() { return std::ranges::any_of(BackKeys, Input::KeyUp); }
bool FocusInputListener::IsMenuUp() { return std::ranges::any_of(MenuKeys, Input::KeyUp); }
bool FocusInputListener::IsHomeUp() { return Input::KeyUp(Key::Home); }

void FocusInputListener::OnUpdate() {
  // Advanced before the releases are looked at, so this frame's time counts. The cap stops it at
  // the delay, since waiting longer makes no difference.
  delayTime = std::min(delayTime + Time::RealDelta(), PointerDownDelay);
  if (IsRightArrow()) OnRight.Raise();
  if (IsUpArrow()) OnUp.Raise();
  if (IsLeftArrow()) OnLeft.Raise();
  if (IsDownArrow()) OnDown.Raise();
  if (IsPointerDown()) OnPointerDown.Raise();
  if (IsPointerUp()) ReleasePointer();
  if (IsBackDown()) OnBackDown.Raise();
  if (IsBackUp()) OnBackUp.Raise();
  if (IsMenuUp()) OnMenu.Raise();
  if (IsHomeUp()) OnHome.Raise();
}

void FocusInputListener::ReleasePointer() {
  if (delayTime < PointerDownDelay) return OnPointerDropped.Raise();
  // Only an accepted release restarts the wait: after one at 1.0 s, another at 1.2 is dropped, and
  // one at 1.35 counts.
  delayTime = 0;
  OnPointerUp.Raise();
}

}  // namespace barricade
