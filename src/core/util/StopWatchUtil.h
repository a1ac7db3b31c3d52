// Named stopwatches, for finding out where real time goes.
#pragma once

#include <string>

namespace barricade::StopWatchUtil {

// Throws std::invalid_argument if one of that name is running.
void Start(const std::string& name);
// Logs the milliseconds since the start. Throws std::out_of_range if none of that name is running.
void Stop(const std::string& name);

}  // namespace barricade::StopWatchUtil
