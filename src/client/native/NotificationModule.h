// Local notifications: daily reminders that the host shows while the game is in the background.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/host/BaseModule.h"
#include "engine/base/Time.h"

namespace barricade {

// A local time of today, or so many seconds from now.
struct NotificationTime {
  static constexpr int Unset = -1;

  // Fills unset parts for good: the hour with the current one, the others with 0.
  DateTime ToDateTime();
  int64_t ToTimeMillis();

  int Hour = Unset;
  int Minute = Unset;
  int Second = Unset;
  // Wins over the time of day unless it is 0.
  int AddSecond = 0;
};

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
};

class NotificationModule : public BaseModule {
 public:
  using BaseModule::BaseModule;

  void Init(std::function<void()> cb) override;

  void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
  // Hands every daily reminder to the host.
  void Register();
  // Cancels all that is scheduled.
  static void Clean();
  static void Send(NotificationInfo& info);
  static void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                       bool isRepeatDay = false);

 private:
  std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;
};

}  // namespace barricade
