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
// The local midnight at which today began. On a day that daylight saving changes, that is the midnight of the calendar,
// not the one that the offset now in force would give, so the stamp stays the same all day.
int64_t TodayStamp();
// The local midnight that begins the day `days` after today by the calendar, whatever changes of daylight saving lie
// between.
int64_t MidnightInDays(int days);

// The seconds from `moment` to now, and none while the clock reads earlier: a clock set back takes away nothing that
// is counted by the time since a saved moment, and only makes the next wait longer.
int64_t SecondsSince(int64_t moment);
// What to save in place of the moment `saved`, which was now `played` seconds of real time ago: now, or later while the
// clock reads earlier than that. A moment in the save is never moved back to fit the clock, so a clock set back and
// put right makes no time pass that did not.
int64_t MomentSince(int64_t saved, int64_t played);
// When a cooldown of `length` seconds, saved as ending at `savedEnd`, ends: at most its full length from now, as one
// begun while the clock ran ahead would otherwise last until the clock got back there.
int64_t CooldownEnd(int64_t savedEnd, int64_t length);

// "0s" for nothing or less. Otherwise by a date pattern, or without one as 05s, 01:00, 01:00:00 or 25:01:01.
std::string FormatTime(int64_t timestamp, std::string_view format = {});

}  // namespace barricade::TimeUtil
