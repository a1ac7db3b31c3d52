// What a player could see and press right now, for whoever plays without eyes: the driver and tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/toolkit/Control.h"
#include "engine/toolkit/Text.h"

namespace engine {

struct SurveyedControl {
  Ref<Control> control;
  // "Class.Method" for each handler that its template bound.
  std::vector<std::string> handlers;
  Rect screenRect;
  // A pixel at which a press reaches it. Nothing when it is covered, masked, off the screen or not usable.
  std::optional<Vec2> reachableAt;
};

// All of these first run the layouts that are due, and answer in drawing order.

// The active buttons, toggles, sliders and input fields.
std::vector<SurveyedControl> SurveyControls();
// Those that are not empty, transparent, masked away or off the screen. They may be covered.
std::vector<Ref<Text>> VisibleTexts();
// The visible ones that do not fit their rectangles.
std::vector<Ref<Text>> ClippedTexts();

}  // namespace engine
