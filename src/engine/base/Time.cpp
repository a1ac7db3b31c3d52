/*
 * Reads the running engine's frame clock and converts between Unix seconds and calendar fields.
 * `WallClock` takes the system time, or with a virtual clock derives it from the engine's start
 * value and elapsed real time. Local conversions follow the process's time zone, and `FromLocal`
 * inverts `ToLocal` by trying the offsets in force around the wanted time.
 */
#include "engine/base/Time.h"

#include <cmath>
#include <ctime>

#include "engine/base/Engine.h"

namespace engine {
namespace {

std::tm ToFields(const DateTime& time) {
  return {.tm_sec = time.second,
          .tm_min = time.minute,
          .tm_hour = time.hour,
          .tm_mday = time.day,
          .tm_mon = time.month - 1,
          .tm_year = time.year - 1900,
          .tm_isdst = -1};
}

// Seconds east of UTC at that moment.
int64_t OffsetAt(int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm fields{};
  return localtime_r(&time, &fields) ? fields.tm_gmtoff : 0;
}

// The first moment in [from, to] that reads `wanted` or later, where the clock only jumps forward.
int64_t FirstReading(int64_t wanted, int64_t from, int64_t to) {
  // The answer stays within [from, to]. `to` is never tested, so it is returned when no earlier
  // moment qualifies.
  while (from < to) {
    const int64_t middle = from + (to - from) / 2;
    if (middle + OffsetAt(middle) >= wanted) {
      to = middle;
    } else {
      from = middle + 1;
    }
  }
  return from;
}

DateTime Convert(int64_t seconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
  const std::time_t time = seconds;
  std::tm fields{};
  // A moment the C library cannot split gives the default date, 1970-01-01.
  if (!split(&time, &fields)) return {};
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

}  // namespace

float Time::Delta() { return Engine::Current().clock_.delta; }
float Time::RealDelta() { return Engine::Current().clock_.realDelta; }
double Time::Now() { return Engine::Current().clock_.now; }
double Time::RealNow() { return Engine::Current().clock_.realNow; }
int64_t Time::FrameCount() { return Engine::Current().clock_.frame; }
float Time::Scale() { return Engine::Current().clock_.scale; }
void Time::SetScale(float scale) { Engine::Current().clock_.scale = std::max(scale, 0.0f); }

int DateTime::Weekday() const {
  std::tm fields = ToFields(*this);
  // Called for its side effect: `timegm` fills in `tm_wday`, which `ToFields` leaves at 0.
  timegm(&fields);
  return fields.tm_wday;
}

int64_t DateTime::ToSeconds() const {
  std::tm fields = ToFields(*this);
  // Fields out of range carry over: January 32 counts as February 1.
  return timegm(&fields);
}

DateTime DateTime::FromSeconds(int64_t seconds) { return Convert(seconds, gmtime_r); }

int64_t WallClock::UnixSeconds() { return UnixMilliseconds() / 1000; }

int64_t WallClock::UnixMilliseconds() {
  using namespace std::chrono;
  const Engine& engine = Engine::Current();
  if (!engine.HasVirtualClock()) return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return *engine.options_.virtualStart * 1000 + std::llround((engine.clock_.realNow + engine.clock_.skipped) * 1000);
}

DateTime WallClock::ToLocal(int64_t unixSeconds) { return Convert(unixSeconds, localtime_r); }

// No zone changes its offset twice within two days, so the offsets a day before and after are all that can apply.
int64_t WallClock::FromLocal(const DateTime& local) {
  constexpr int64_t Day = 86400;
  // The local fields read as if they were UTC; subtracting the zone's offset then gives the real
  // moment.
  const int64_t wanted = local.ToSeconds();
  const int64_t before = wanted - OffsetAt(wanted - Day);
  const int64_t after = wanted - OffsetAt(wanted + Day);
  const auto reads = [wanted](int64_t moment) { return moment + OffsetAt(moment) == wanted; };
  if (reads(before) && reads(after)) return std::min(before, after);
  if (reads(before)) return before;
  if (reads(after)) return after;
  // The time was skipped. If 02:30 is wanted and the offset goes from +1 to +2 hours at 01:00 UTC,
  // the candidates are 01:30 and 00:30 UTC, and the search between them finds 01:00.
  return FirstReading(wanted, std::min(before, after), std::max(before, after));
}

}  // namespace engine
