/*
 * Runs routines across frames. `Add` wraps one in a task, `Resume` runs it until it waits or ends,
 * and a wait notes on the task what it is for. `ResumeDue` and `ResumeAtFrameEnd` pick the tasks
 * whose wait is over. Routines that await one another share one task and pass control directly:
 * the innermost is resumed, and the end of the outermost ends the task.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

// Sums of frame lengths miss a round number by a hair; without this a wait would often take a frame too long.
constexpr double Tolerance = 1e-5;

bool IsDue(const RoutineTask& task, int64_t frame, double now, double realNow) {
  switch (task.wait) {
    case Wait::Kind::NextFrame:
      return task.waitFrame < frame;
    case Wait::Kind::Seconds:
      // The frame test makes even a wait of 0 seconds last to the next frame. With `due` at 0.5, a
      // clock at 0.499995 already counts.
      return task.waitFrame < frame && now + Tolerance >= task.due;
    case Wait::Kind::RealSeconds:
      return task.waitFrame < frame && realNow + Tolerance >= task.due;
    case Wait::Kind::OtherRoutine:
      return !task.awaited.IsRunning();
    case Wait::Kind::FrameEnd:
      break;
  }
  return false;
}

RoutineTask& Suspend(Routine::Frame waiter, Wait::Kind kind) {
  RoutineTask& task = *waiter.promise().task;
  task.innermost = waiter;
  task.wait = kind;
  task.waitFrame = Time::FrameCount();
  return task;
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  // A stopped task must not run its callers on, and the outermost routine has none; either way
  // control falls back to `Scheduler::Resume`.
  return promise.caller && !promise.task->ended ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  if (caller.promise().task->ended) return std::noop_coroutine();
  return frame_;
}

void Routine::await_resume() const {
  if (frame_ && frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RoutineTask> task = task_.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() const {
  if (const std::shared_ptr<RoutineTask> task = task_.lock()) task->End();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
  Suspend(waiter, Wait::Kind::OtherRoutine).awaited = *this;
}

void Wait::await_suspend(Routine::Frame waiter) const {
  // Read before `Suspend` overwrites it. After a wait due at 10.5 that resumed at 10.52, half a
  // second more is due at 11.0, not 11.02, provided `Time::MaxDelta` covers the overrun.
  const bool followsItsKind = waiter.promise().task->wait == kind_;
  RoutineTask& task = Suspend(waiter, kind_);
  if (kind_ != Kind::Seconds && kind_ != Kind::RealSeconds) return;
  const double now = kind_ == Kind::Seconds ? Time::Now() : Time::RealNow();
  // Only an ordinary frame's overrun is made up for: a long stall must not end in a burst.
  task.due = (followsItsKind ? std::max(task.due, now - Time::MaxDelta) : now) + seconds_;
}

void RoutineTask::End() {
  ended = true;
  if (!executing) routine = {};
}

std::shared_ptr<RoutineTask> Scheduler::Add(Routine routine) {
  std::shared_ptr<RoutineTask> task = tasks_.emplace_back(std::make_shared<RoutineTask>());
  task->ended = !routine.frame_;
  if (routine.frame_) routine.frame_.promise().task = task.get();
  task->innermost = routine.frame_;
  task->routine = std::move(routine);
  return task;
}

void Scheduler::Resume(RoutineTask& task) {
  if (task.ended) return;
  task.executing = true;
  task.innermost.resume();
  task.executing = false;
  if (!task.ended && !task.routine.frame_.done()) return;
  // An exception that left the outermost routine comes out here; inner ones are rethrown in their
  // callers.
  Guarded([&] { task.routine.await_resume(); });
  task.End();
}

void Scheduler::ResumeDue() {
  const int64_t frame = Time::FrameCount();
  const double now = Time::Now();
  const double realNow = Time::RealNow();
  // Fixing the count leaves routines started during this pass for a later one; indices survive the
  // list growing.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (IsDue(*tasks_[i], frame, now, realNow)) Resume(*tasks_[i]);
  }
}

void Scheduler::ResumeAtFrameEnd() {
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->wait == Wait::Kind::FrameEnd) Resume(*tasks_[i]);
  }
  // Tasks leave the list only here, after the loop, so no pass has its indices shifted.
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

}  // namespace engine
