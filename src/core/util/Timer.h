// Runs delayed, repeated and queued work for code that has no scene object of its own.
#pragma once

#include <deque>
#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// Tasks outlive scene changes and whoever started them, so a callback holds scene objects by `Ref`.
class Timer : public Component {
 public:
  using Action = std::function<void()>;

  static Ref<Timer> Ins();

  // With `time` 0 or less, `cb` runs before this returns.
  static RoutineHandle Schedule(Action cb, float time, bool realTime = false);
  // First after one interval, and never if `time` is 0 or less. An exception from `cb` ends the loop.
  static RoutineHandle LoopTask(Action cb, float time, bool realTime = false);
  static RoutineHandle EndOfFrame(Action cb);
  static RoutineHandle StartCoroutineByThis(Routine routine);
  static void StopByThis(const RoutineHandle& handle) { handle.Stop(); }

  // Queues `cb` until no dialog, and with `checkPlot` no guide step, is shown. The call that finds the queue empty
  // decides `wait` (real seconds before the first look) and `checkPlot` for all that join it.
  static void WaitDialog(Action cb, float wait = 0, bool checkPlot = true);
  // Ends every task and drops every waiting action, for a start that reads the game anew as a new run would.
  static void Reset();

  // Both are false until the layer that knows has handed in its test.
  static bool IsDialogShow();
  static bool IsPlotShow();
  static void SetDialogTest(std::function<bool()> test);
  static void SetPlotTest(std::function<bool()> test);

 private:
  Routine ServeQueue(float wait, bool checkPlot);

  std::deque<Action> WaitQueue;
};

}  // namespace barricade
