/*
 * Clock arithmetic that tolerates a changed clock, by clamping with min and max, and text for
 * durations.
 */
#include "model/services/TimeUtil.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Prelude.h"
#include "engine/base/Time.h"
#include "engine/text/Format.h"

namespace barricade::TimeUtil {

int64_t Timestamp() { return WallClock::UnixSeconds(); }

int64_t TodayStamp() { return MidnightInDays(0); }

int64_t MidnightInDays(int days) {
  const DateTime today = WallClock::ToLocal(Timestamp()).Midnight();
  // The days are added in local time and converted afterwards, so a day of 23 or 25 hours still
  // ends at midnight.
  return WallClock::FromLocal(DateTime::FromSeconds(today.ToSeconds() + days * OneDay));
}

int64_t SecondsSince(int64_t moment) { return std::max<int64_t>(Timestamp() - moment, 0); }

// With 1000 saved and 50 played, a clock at 900 gives 1050 and one at 2000 gives 2000.
int64_t MomentSince(int64_t saved, int64_t played) { return std::max(Timestamp(), saved + played); }

int64_t CooldownEnd(int64_t savedEnd, int64_t length) { return std::min(savedEnd, Timestamp() + length); }

std::string FormatTime(int64_t timestamp, std::string_view format) {
  if (timestamp <= 0) return "0s";
  if (!format.empty()) return FormatDate(timestamp, format);
  // 3661 gives 1 minute and 1 second, so "01:01:01". Hours do not wrap at 24.
  const int64_t minutes = timestamp % OneH / OneM;
  const int64_t seconds = timestamp % OneM;
  if (timestamp < OneM) return fmt::format("{:02}s", seconds);
  if (timestamp < OneH) return fmt::format("{:02}:{:02}", minutes, seconds);
  return fmt::format("{:02}:{:02}:{:02}", timestamp / OneH, minutes, seconds);
}

}  // namespace barricade::TimeUtil
