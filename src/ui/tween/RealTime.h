// The clock that ignores the game's time scale, so that views keep moving while the battle is frozen.
#pragma once

#include "engine/base/Time.h"

namespace barricade::RealTime {

inline double time() { return engine::Time::RealNow(); }
inline float deltaTime() { return engine::Time::RealDelta(); }

}  // namespace barricade::RealTime
