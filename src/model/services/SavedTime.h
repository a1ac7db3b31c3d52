// Moments in the save that a wait hangs on.
#pragma once

#include <cstdint>
#include <string>

namespace barricade {

// The Unix second saved under `key`, or 0. One that lies more than `mostAhead` seconds in the future dates from before
// the clock was set back: it is moved to that limit, in the save too, so that no wait outlasts its full period.
int64_t ReadSavedTime(const std::string& key, int64_t mostAhead = 0);

}  // namespace barricade
