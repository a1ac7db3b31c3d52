// The weekly window in which the game's own ads are hidden.
#pragma once

#include <optional>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

struct AdShowTime {
  // From [[start day, end day], [start hour, end hour]], where day 0 is Sunday. Nothing for any other shape.
  static std::optional<AdShowTime> Parse(const JArray& adHideTime);
  // The days from one to the other inclusive, in the order of a week that begins on Monday.
  static std::vector<int> GetWeekDays(int startDay, int endDay);

  // False on the window's days from `StartHour` until just before `EndHour`, in local time.
  bool IsShow() const;

  int StartDay;
  int EndDay;
  int StartHour;
  int EndHour;
};

}  // namespace barricade
