// The clock in Unix seconds, and durations as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace barricade::TimeUtil {

inline constexpr int64_t OneM = 60;
inline constexpr int64_t OneH = 3600;
inline constexpr int64_t OneDay = 86400;

int64_t Timestamp();
// The local midnight at which today began, by the offset from UTC that holds now.
int64_t TodayStamp();

// "0s" for nothing or less. Otherwise by a date pattern, or without one as 05s, 01:00, 01:00:00 or 25:01:01.
std::string FormatTime(int64_t timestamp, std::string_view format = {});

}  // namespace barricade::TimeUtil
