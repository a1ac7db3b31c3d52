/*
 * Each action adds its mark to one string, so the tests can read from it what ran and in which
 * order. The first test sets the scaled clock against the real one, the second the queue of
 * actions that waits for dialogs and plot to be over.
 */
#include "core/util/Timer.h"

#include "support/EngineTest.h"

namespace barricade {
namespace {

class Timers : public EngineTest {
 protected:
  Timer::Action Note(char mark) {
    return [this, mark] { ran += mark; };
  }

  std::string ran;
};

TEST_F(Timers, ScaledTasksWaitForTheGameAndRealOnesDoNot) {
  Time::SetScale(0);
  Timer::Schedule(Note('a'), 0);
  EXPECT_EQ(ran, "a");
  // A loop without an interval is not run at all: no x turns up, even after time moves again.
  Timer::LoopTask(Note('x'), 0);
  Timer::Schedule(Note('s'), 1);
  const RoutineHandle loop = Timer::LoopTask(Note('r'), 1, true);
  Timer::EndOfFrame(Note('e'));
  RunFor(2.5);
  // In 2.5 real seconds the one-second loop runs twice, while s still waits for game time.
  EXPECT_EQ(ran, "aerr");

  Timer::StopByThis(loop);
  // An empty handle is accepted and stops nothing.
  Timer::StopByThis({});
  Time::SetScale(1);
  RunFor(2);
  EXPECT_EQ(ran, "aerrs");
}

TEST_F(Timers, QueuedActionsTakeTurnsOnAFreeScreen) {
  bool dialog = false;
  bool guide = true;
  Timer::SetDialogTest([&] { return dialog; });
  Timer::SetPlotTest([&] { return guide; });
  Timer::WaitDialog(Note('a'), 0.2f);
  Timer::WaitDialog([] { throw std::runtime_error("broken"); });
  Timer::WaitDialog([&] { dialog = true; });
  Timer::WaitDialog(Note('b'), 0, false);
  RunFor(2);
  EXPECT_EQ(ran, "");

  guide = false;
  RunFor(2);
  // After a, the broken action is reported and does not hold up the queue. The third opens a
  // dialog, so b has to wait.
  EXPECT_EQ(ran, "a");
  ExpectError("broken");

  dialog = false;
  RunFor(0.6);
  guide = true;
  // The false lets c run although the guide is on again. It did not help b at first, because b
  // stood behind entries that had to wait.
  Timer::WaitDialog(Note('c'), 0, false);
  EXPECT_EQ(ran, "ab");
  Step(2);
  EXPECT_EQ(ran, "abc");
}

}  // namespace
}  // namespace barricade
