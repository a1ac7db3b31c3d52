// What a player can do to the running game. All of it goes through the real input, and takes the frames it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Key.h"

namespace engine {
class Control;
}

namespace barricade::hands {

struct ReachableButton {
  // "Class.Handler". A control whose template binds nothing goes by "View.ObjectName".
  std::string name;
  Ref<Control> control;
  Vec2 pixel;
};

// In drawing order, once for each handler.
std::vector<ReachableButton> ReachableButtons();

// Those that cannot be done throw CommandError.

void Wait(double seconds);
// The pixel counts from the bottom left.
void Tap(Vec2 pixel);
// Counts only the reachable ones, and scrolls nothing into view.
void TapButton(std::string_view name, int index = 0);
void Drag(Vec2 from, Vec2 to);
void PressKey(Key key);
// Into the field that is being edited.
void TypeText(std::string text);
// Sends the game to the background while the wall clock moves on.
void LeaveFor(double seconds);

}  // namespace barricade::hands
