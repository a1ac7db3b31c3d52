/*
 * Turns a notification's time, either a delay or a time of today, into epoch milliseconds and
 * hands it to the host.
 */
#include "client/native/NotificationModule.h"

#include <algorithm>

#include "client/native/NativeModule.h"

namespace barricade {

DateTime NotificationTime::ToDateTime() {
  // A delay overrides the clock fields.
  if (AddSecond != 0) return WallClock::ToLocal(WallClock::UnixSeconds() + AddSecond);
  const DateTime now = WallClock::LocalNow();
  // With nothing set at 14:37, this gives 14:00:00 today, which has already passed. The values are
  // stored, so a later call keeps hour 14.
  if (Hour == Unset) Hour = now.hour;
  if (Minute == Unset) Minute = 0;
  if (Second == Unset) Second = 0;
  return {now.year, now.month, now.day, Hour, Minute, Second};
}

int64_t NotificationTime::ToTimeMillis() { return WallClock::FromLocal(ToDateTime()) * 1000; }

void NotificationModule::Init(std::function<void()> cb) {
  Clean();
  cb();
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
  // Compares pointers, so a separate object with equal text is added as well.
  if (std::ranges::find(RepeatDayMessage, info) == RepeatDayMessage.end()) RepeatDayMessage.push_back(info);
}

void NotificationModule::Register() {
  for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

// Leaves RepeatDayMessage as it is, so Register can schedule it again.
void NotificationModule::Clean() { NativeModule::CleanNotification(); }

void NotificationModule::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time); }

void NotificationModule::Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                                  bool isRepeatDay) {
  NativeModule::LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

}  // namespace barricade
