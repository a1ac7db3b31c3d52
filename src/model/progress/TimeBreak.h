// Counts down the wait between two breakthroughs. A scene must hold one.
#pragma once

#include "core/util/Singleton.h"

namespace barricade {

class TimeBreak : public Singleton<TimeBreak> {
 public:
  static constexpr const char* Break_Through_Time = "Break_Through_Time";

  // Now, stored with the next save of all services.
  static void SetBreakThroughTime();
  // 0 for never.
  static int64_t GetBreakThoughTime();
  // The whole wait, in seconds.
  static int64_t TimeSpan();
  // What is left of it; 0 or less when it is over.
  static int64_t Remaining();

  // The seconds left, once a second of game time, ending with 0.
  static Event<int64_t>& OnTimeBreakTimeChanged();

  // Also runs whenever the component is enabled with the services loaded.
  void StartTimer();

 protected:
  void OnEnable() override;

 private:
  static Routine TimeEnumerator();
};

}  // namespace barricade
