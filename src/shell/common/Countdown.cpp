/*
 * Polls the clock once a frame in a coroutine, but touches the label only when the number of
 * seconds left has changed.
 */
#include "shell/common/Countdown.h"

#include "engine/toolkit/Text.h"
#include "model/services/TimeUtil.h"

namespace barricade {

Routine CountDown(Ref<Text> label, int64_t end, std::function<void()> onEnd,
                  std::function<std::string(int64_t)> format) {
  // The time left is clamped to 0 or more, so -1 never matches it and the first pass writes the
  // label even if `end` has passed.
  int64_t shown = -1;
  while (true) {
    const int64_t left = std::max<int64_t>(end - TimeUtil::Timestamp(), 0);
    if (std::exchange(shown, left) != left) label->SetText(format ? format(left) : TimeUtil::FormatTime(left));
    if (left == 0) break;
    co_await NextFrame();
  }
  if (onEnd) onEnd();
}

}  // namespace barricade
