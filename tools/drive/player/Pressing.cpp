#include "drive/player/Pressing.h"

#include <map>

#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Control.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

// Longer than a view's opening motion, and than the remote's guard against double presses.
constexpr double Settling = 0.45;
constexpr double ArrowPause = 0.15;
constexpr int MostArrows = 40;

// The arrow that leads most directly along `way` first, and the one that leads back last.
std::array<Key, 4> ArrowsTowards(Vec2 way) {
  const std::pair<Key, Key> across = way.x > 0 ? std::pair(Key::Right, Key::Left) : std::pair(Key::Left, Key::Right);
  const std::pair<Key, Key> along = way.y > 0 ? std::pair(Key::Up, Key::Down) : std::pair(Key::Down, Key::Up);
  const auto& [main, side] = std::abs(way.x) > std::abs(way.y) ? std::pair(across, along) : std::pair(along, across);
  return {main.first, side.first, side.second, main.second};
}

// Coming back to an item, it tries the next best arrow, so it cannot go round in one circle.
bool MoveFocusTo(const Ref<Control>& button) {
  const auto placeOf = [](const SceneObject& object) { return object.Get<AnchoredRect>()->ScreenRect().Center(); };
  std::map<int, int> visits;
  for (int arrows = 0; arrows < MostArrows; ++arrows) {
    const Ref<FocusItem> focused = FocusManager::Ins()->CurrentFocusItem;
    if (!focused || !button || !button->IsUsable()) return false;
    if (&focused->Object() == &button->Object()) return true;
    const Vec2 way = placeOf(button->Object()) - placeOf(focused->Object());
    hands::PressKey(ArrowsTowards(way)[visits[focused->Object().Id()]++ % 4]);
    hands::Wait(ArrowPause);
  }
  return false;
}

}  // namespace

bool CanPress(std::string_view handler) {
  return std::ranges::count(hands::ReachableButtons(), handler, &hands::ReachableButton::name) > 0;
}

bool Press(std::string_view handler, int index) {
  return PressWhere(handler, [&index](const SceneObject&) { return index-- == 0; });
}

bool PressWhere(std::string_view handler, const ButtonFilter& filter) {
  for (const hands::ReachableButton& button : hands::ReachableButtons()) {
    if (button.name != handler || !filter(button.control->Object())) continue;
    if (!FocusManager::Ins()->Enable()) {
      hands::Tap(button.pixel);
    } else if (MoveFocusTo(button.control)) {
      hands::PressKey(Key::Return);
    } else {
      return false;
    }
    Log::Info("The player pressed {}", handler);
    hands::Wait(Settling);
    return true;
  }
  return false;
}

void PressBack() {
  hands::PressKey(Key::Escape);
  hands::Wait(Settling);
}

}  // namespace barricade
