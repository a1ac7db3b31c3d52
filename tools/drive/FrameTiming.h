// Measures what the running game's frames cost.
#pragma once

#include "core/json/Json.h"

namespace engine {
class FrameRenderer;
}

namespace barricade {

// Runs and draws every frame of that many game seconds. `logicMs` and `frameMs` are the means without and with the
// drawing; `drawCalls` and `zombies` are the most that any frame had.
JObject TimeFrames(FrameRenderer& renderer, double seconds);

}  // namespace barricade
