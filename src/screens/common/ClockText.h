// A duration as a stopwatch shows it.
#pragma once

#include <fmt/format.h>

namespace barricade {

// 00:59, 01:00, 125:07
inline std::string ForMatTimeDes(int64_t second) { return fmt::format("{:02}:{:02}", second / 60, second % 60); }

}  // namespace barricade
