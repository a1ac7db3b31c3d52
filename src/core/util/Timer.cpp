/*
 * Runs callbacks later by wrapping them in routines on one Timer object, which is made on first
 * use. Delays, loops and end-of-frame calls each get a routine of their own and return its handle.
 * Actions given to WaitDialog share a queue instead, which ServeQueue empties in order whenever
 * the installed tests report a free screen.
 */
#include "core/util/Timer.h"

#include "core/util/Singleton.h"

namespace barricade {
namespace {

constexpr float ScreenCheckInterval = 0.5f;

// Kept apart from the Timer object, so Reset leaves both tests installed.
struct ScreenTests {
  std::function<bool()> dialog;
  std::function<bool()> plot;
};

Wait Delay(float time, bool realTime) { return realTime ? Wait(RealSeconds(time)) : Wait(Seconds(time)); }

Routine RunLater(Timer::Action cb, float time, bool realTime) {
  if (time > 0) co_await Delay(time, realTime);
  if (cb) cb();
}

Routine RunRepeatedly(Timer::Action cb, float time, bool realTime) {
  while (time > 0) {
    co_await Delay(time, realTime);
    if (cb) cb();
  }
}

Routine RunAtFrameEnd(Timer::Action cb) {
  co_await FrameEnd();
  if (cb) cb();
}

}  // namespace

Ref<Timer> Timer::Ins() { return AutoInstance<Timer>("Timer[auto]"); }

RoutineHandle Timer::Schedule(Action cb, float time, bool realTime) {
  return StartCoroutineByThis(RunLater(std::move(cb), time, realTime));
}

RoutineHandle Timer::LoopTask(Action cb, float time, bool realTime) {
  return StartCoroutineByThis(RunRepeatedly(std::move(cb), time, realTime));
}

RoutineHandle Timer::EndOfFrame(Action cb) { return StartCoroutineByThis(RunAtFrameEnd(std::move(cb))); }

RoutineHandle Timer::StartCoroutineByThis(Routine routine) { return Ins()->StartRoutine(std::move(routine)); }

void Timer::WaitDialog(Action cb, float wait, bool checkPlot) {
  Timer& timer = *Ins();
  if (timer.WaitQueue.empty()) timer.StartRoutine(timer.ServeQueue(wait, checkPlot));
  timer.WaitQueue.push_back(std::move(cb));
}

void Timer::Reset() {
  Timer& timer = *Ins();
  timer.StopAllRoutines();
  // The routine that served the queue has just been stopped. Actions left here would keep
  // WaitDialog from starting another.
  timer.WaitQueue.clear();
}

bool Timer::IsDialogShow() { return Global<ScreenTests>().dialog && Global<ScreenTests>().dialog(); }
bool Timer::IsPlotShow() { return Global<ScreenTests>().plot && Global<ScreenTests>().plot(); }
void Timer::SetDialogTest(std::function<bool()> test) { Global<ScreenTests>().dialog = std::move(test); }
void Timer::SetPlotTest(std::function<bool()> test) { Global<ScreenTests>().plot = std::move(test); }

// Nothing that throws may end this while actions wait, for only an empty queue starts it again.
Routine Timer::ServeQueue(float wait, bool checkPlot) {
  // WaitDialog starts this routine before it pushes the action, so without this pause the loop
  // could find the queue empty and end.
  co_await NextFrame();
  if (wait > 0) co_await RealSeconds(wait);
  while (!WaitQueue.empty()) {
    // A test that throws leaves this true, so the screen counts as occupied and is asked again
    // after the interval.
    bool occupied = true;
    Guarded([&] { occupied = IsDialogShow() || (checkPlot && IsPlotShow()); });
    if (occupied) {
      co_await RealSeconds(ScreenCheckInterval);
      continue;
    }
    const Action action = std::move(WaitQueue.front());
    WaitQueue.pop_front();
    if (action) Guarded(action);
  }
}

}  // namespace barricade
