#include "client/ads/AdShowTime.h"

#include <algorithm>
#include <array>

#include "engine/base/Time.h"

namespace barricade {
namespace {

constexpr std::array allWeekDays{1, 2, 3, 4, 5, 6, 0};

auto PlaceInWeek(int day) { return std::ranges::find(allWeekDays, day); }

bool IsDay(int day) { return PlaceInWeek(day) != allWeekDays.end(); }

}  // namespace

std::optional<AdShowTime> AdShowTime::Parse(const JArray& adHideTime) {
  const auto number = [&](std::string_view path) { return adHideTime.Get(path).GetInt(); };
  const auto startDay = number("0.0"), endDay = number("0.1"), startHour = number("1.0"), endHour = number("1.1");
  if (!startDay || !endDay || !startHour || !endHour || !IsDay(*startDay) || !IsDay(*endDay)) return std::nullopt;
  return AdShowTime{*startDay, *endDay, *startHour, *endHour};
}

std::vector<int> AdShowTime::GetWeekDays(int startDay, int endDay) {
  const auto start = PlaceInWeek(startDay), end = PlaceInWeek(endDay);
  if (start <= end) return {start, end + 1};
  std::vector<int> weekDays(allWeekDays.begin(), end + 1);
  weekDays.insert(weekDays.end(), start, allWeekDays.end());
  return weekDays;
}

bool AdShowTime::IsShow() const {
  const DateTime now = WallClock::LocalNow();
  const bool hiddenDay = std::ranges::count(GetWeekDays(StartDay, EndDay), now.Weekday()) > 0;
  return !hiddenDay || now.hour < StartHour || now.hour >= EndHour;
}

}  // namespace barricade
