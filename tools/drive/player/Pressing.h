// Presses buttons the way the game is being played: by pointer, or by keys alone while focus navigation is on.
#pragma once

#include <functional>
#include <string_view>

#include "drive/Hands.h"
#include "engine/scene/SceneObject.h"

namespace barricade {

using ButtonFilter = std::function<bool(const SceneObject& button)>;

bool CanPress(std::string_view handler);

// Each presses one reachable button of that handler and waits for the screen to settle. False when there is none.
bool Press(std::string_view handler, int index = 0);
bool PressWhere(std::string_view handler, const ButtonFilter& filter);

void PressBack();

}  // namespace barricade
