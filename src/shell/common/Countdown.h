// Keeps a label counting down to a moment of the wall clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace barricade {

// Writes the time left until the Unix second `end` whenever it changes, and then calls `onEnd`. `format` turns the
// seconds into the text; by default that is `TimeUtil::FormatTime`.
//   countdown_ = StartRoutine(CountDown(timeText, resetTime, [this] { Refresh(); }));
Routine CountDown(Ref<Text> label, int64_t end, std::function<void()> onEnd = {},
                  std::function<std::string(int64_t)> format = {});

}  // namespace barricade
