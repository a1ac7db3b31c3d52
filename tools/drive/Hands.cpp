/*
 * Feeds input and steps the engine so that the game takes it in. Press and release go into
 * separate frames, which lets TapButton check in between whether the button has moved. Buttons are
 * found by surveying the controls afresh for each call, and the pixel found that way is the one
 * pressed.
 */
#include "drive/Hands.h"

#include "drive/CommandError.h"
#include "engine/base/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScreenSurvey.h"

namespace barricade::hands {
namespace {

constexpr int DragFrames = 12;

void Step() {
  // After a quit the input is still fed but no frame runs, so a press that ends the game can be
  // followed by its release.
  if (!Engine::Current().QuitRequested()) Engine::Current().Step();
}

void PressAt(Vec2 pixel) {
  // Thrown before any input is fed. Once this function returns, the button is down and the caller
  // must call Release.
  if (!Rect{{0, 0}, Screen::Size()}.Contains(pixel)) throw CommandError("that pixel is off the screen");
  InputFeed::MoveMouse(pixel);
  InputFeed::SetMouseButton(MouseButton::Left, true);
  Step();
}

void Release() {
  InputFeed::SetMouseButton(MouseButton::Left, false);
  Step();
}

// The last part of the path of the nearest template that the object came from.
std::string ViewName(const SceneObject& object) {
  const std::string& path = object.TemplatePath();
  // "ui/shop/ShopView" gives "ShopView"; without a slash, npos + 1 is 0 and the whole path stays.
  if (!path.empty()) return path.substr(path.rfind('/') + 1);
  return object.Parent() ? ViewName(*object.Parent()) : object.name;
}

std::vector<std::string> NamesOf(const SurveyedControl& surveyed) {
  if (!surveyed.handlers.empty()) return surveyed.handlers;
  const SceneObject& object = surveyed.control->Object();
  return {ViewName(object) + "." + object.name};
}

[[noreturn]] void ThrowUnreachable(std::string_view name, size_t reachable) {
  const auto named = [&](const SurveyedControl& surveyed) { return std::ranges::count(NamesOf(surveyed), name) > 0; };
  // Counts controls, reachable or not: with 3 shown and 2 reachable, index 2 gets "only 2 of the
  // 3".
  const auto shown = std::ranges::count_if(SurveyControls(), named);
  if (shown == 0) throw CommandError(fmt::format("no button {} is shown", name));
  if (reachable == 0) throw CommandError(fmt::format("{} is covered, disabled or out of view", name));
  throw CommandError(fmt::format("only {} of the {} buttons {} can be reached", reachable, shown, name));
}

// A button that slides away or is covered between press and release does not click.
bool Slipped(const ReachableButton& button) {
  // A control that is gone or disabled after the press does not count as slipped.
  if (!button.control || !button.control->IsUsable()) return false;
  const Ref<SceneObject> hit = Pointer::Raycast(button.pixel);
  return !hit || !hit->IsInside(button.control->Object());
}

}  // namespace

std::vector<ReachableButton> ReachableButtons() {
  std::vector<ReachableButton> buttons;
  for (const SurveyedControl& surveyed : SurveyControls()) {
    if (!surveyed.reachableAt) continue;
    for (const std::string& name : NamesOf(surveyed))
      buttons.push_back({name, surveyed.control, *surveyed.reachableAt});
  }
  return buttons;
}

void Wait(double seconds) { Engine::Current().RunFor(seconds); }

void Tap(Vec2 pixel) {
  PressAt(pixel);
  Release();
}

void TapButton(std::string_view name, int index) {
  std::vector<ReachableButton> buttons = ReachableButtons();
  std::erase_if(buttons, [&](const ReachableButton& button) { return button.name != name; });
  // A negative index becomes huge in the cast and is refused as well.
  if (static_cast<size_t>(index) >= buttons.size()) ThrowUnreachable(name, buttons.size());
  PressAt(buttons[index].pixel);
  // Judged while the button is down, since the release may change the view. The error waits until
  // after the release, so that the mouse button is not left held.
  const bool slipped = Slipped(buttons[index]);
  Release();
  if (slipped) throw CommandError(fmt::format("{} moved away or was covered during the press", name));
}

void Drag(Vec2 from, Vec2 to) {
  PressAt(from);
  // Counts from 1 to 12, so the last move lands on the end point before the release.
  for (int frame = 1; frame <= DragFrames; ++frame) {
    InputFeed::MoveMouse(Lerp(from, to, static_cast<float>(frame) / DragFrames));
    Step();
  }
  Release();
}

void PressKey(Key key) {
  for (const bool down : {true, false}) {
    InputFeed::SetKey(key, down);
    Step();
  }
}

void TypeText(std::string text) {
  if (!InputField::Active()) throw CommandError("no field is being edited");
  InputFeed::TypeText(std::move(text));
  Step();
}

void LeaveFor(double seconds) {
  Engine& engine = Engine::Current();
  engine.SetPaused(true);
  engine.SkipTime(seconds);
  engine.SetPaused(false);
  Step();
}

}  // namespace barricade::hands
