// The frame clock and the wall clock of the running engine. Both may be virtual.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// All in seconds. Neither scaled nor real time advances within a frame, or while the game is paused.
class Time {
 public:
  static constexpr float MaxDelta = 0.1f;

  // This frame's length in scaled game time, at most `MaxDelta`.
  static float Delta();
  static float RealDelta();
  // Since the engine started.
  static double Now();
  static double RealNow();
  static int64_t FrameCount();

  static float Scale();
  // Takes effect with the next frame.
  static void SetScale(float scale);
};

// A date and time of day on the calendar, in no particular zone.
struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  // 0 is Sunday.
  int Weekday() const;
  // Seconds since 1970-01-01 00:00 on the same calendar, and back.
  int64_t ToSeconds() const;
  static DateTime FromSeconds(int64_t seconds);

  DateTime Midnight() const { return {year, month, day}; }
  auto operator<=>(const DateTime&) const = default;
};

class WallClock {
 public:
  static int64_t UnixSeconds();
  static int64_t UnixMilliseconds();

  static DateTime LocalNow() { return ToLocal(UnixSeconds()); }
  static DateTime ToLocal(int64_t unixSeconds);
  // The first moment that reads `local`: of a time that a change of the clock shows twice, the earlier, and of one that
  // it skips, the moment of the change. So a day starts at its first moment whatever the zone does at midnight.
  static int64_t FromLocal(const DateTime& local);
};

}  // namespace engine
