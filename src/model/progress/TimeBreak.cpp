#include "model/progress/TimeBreak.h"

#include "core/security/PlayerPrefsAES.h"
#include "engine/reflect/Type.h"
#include "model/services/BeforeSave.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/upgrades/ResearchService.h"

namespace barricade {
namespace {

struct CountdownListeners {
  Event<int64_t> changed;
};

// A breakthrough's moment waits for the save that its landing asks for, so that a kill during the jump keeps neither.
struct UnsavedBreakThrough : Tracked {
  UnsavedBreakThrough() {
    BeforeSave().Subscribe(this, [this] {
      if (const std::optional<int64_t> time = std::exchange(moment, std::nullopt))
        PlayerPrefsAES::SetLong(TimeBreak::Break_Through_Time, *time);
    });
  }

  std::optional<int64_t> moment;
};

}  // namespace

REGISTER_COMPONENT(TimeBreak);

void TimeBreak::SetBreakThroughTime() { Global<UnsavedBreakThrough>().moment = TimeUtil::Timestamp(); }

int64_t TimeBreak::GetBreakThoughTime() {
  const std::optional<int64_t> unsaved = Global<UnsavedBreakThrough>().moment;
  return unsaved ? *unsaved : ReadSavedLong(Break_Through_Time, 0);
}

int64_t TimeBreak::TimeSpan() {
  return Saturate<int64_t>(Services::Research().GetValue(ResearchType::BreakThroughTime));
}

int64_t TimeBreak::Remaining() { return TimeSpan() + GetBreakThoughTime() - TimeUtil::Timestamp(); }

Event<int64_t>& TimeBreak::OnTimeBreakTimeChanged() { return Global<CountdownListeners>().changed; }

void TimeBreak::StartTimer() {
  StopAllRoutines();
  if (Remaining() > 0) StartRoutine(TimeEnumerator());
}

void TimeBreak::OnEnable() {
  if (Services::IsLoaded()) StartTimer();
}

Routine TimeBreak::TimeEnumerator() {
  for (int64_t remaining = Remaining(); remaining >= 0; remaining = Remaining()) {
    OnTimeBreakTimeChanged().Raise(remaining);
    co_await Seconds(1);
  }
  OnTimeBreakTimeChanged().Raise(0);
}

}  // namespace barricade
