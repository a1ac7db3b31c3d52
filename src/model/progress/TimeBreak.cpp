/*
 * Works out the wait from the stored moment of the last breakthrough, the length that research
 * gives and the clock, and reports it to listeners from a routine. The moment and the listeners
 * are global, so the static methods work without a component; only the ticking needs one.
 */
#include "model/progress/TimeBreak.h"

#include "engine/reflect/Type.h"
#include "model/services/PendingRow.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/upgrades/ResearchService.h"

namespace barricade {
namespace {

struct CountdownListeners {
  Event<int64_t> changed;
};

// A breakthrough's moment waits for the save that its landing asks for, so that a kill during the jump keeps neither.
struct BreakThroughRow : PendingRow<int64_t> {
  BreakThroughRow() : PendingRow(TimeBreak::Break_Through_Time, 0) {}
};

}  // namespace

REGISTER_COMPONENT(TimeBreak);

void TimeBreak::SetBreakThroughTime() { Global<BreakThroughRow>().Set(TimeUtil::Timestamp()); }

int64_t TimeBreak::GetBreakThoughTime() { return Global<BreakThroughRow>().Get(); }

int64_t TimeBreak::TimeSpan() {
  return Saturate<int64_t>(Services::Research().GetValue(ResearchType::BreakThroughTime));
}

// A breakthrough at 1000 with a wait of 600 leaves 400 at 1200.
int64_t TimeBreak::Remaining() { return TimeSpan() + GetBreakThoughTime() - TimeUtil::Timestamp(); }

Event<int64_t>& TimeBreak::OnTimeBreakTimeChanged() { return Global<CountdownListeners>().changed; }

void TimeBreak::StartTimer() {
  // Otherwise a second start would leave two countdowns raising the same event.
  StopAllRoutines();
  if (Remaining() > 0) StartRoutine(TimeEnumerator());
}

void TimeBreak::OnEnable() {
  // The wait's length comes from the research service, which must be loaded first.
  if (Services::IsLoaded()) StartTimer();
}

Routine TimeBreak::TimeEnumerator() {
  // Taken from the clock on each pass, so late ticks do not add up.
  for (int64_t remaining = Remaining(); remaining >= 0; remaining = Remaining()) {
    OnTimeBreakTimeChanged().Raise(remaining);
    co_await Seconds(1);
  }
  // A late tick can jump from above 0 to below it; listeners still get their closing 0.
  OnTimeBreakTimeChanged().Raise(0);
}

}  // namespace barricade
