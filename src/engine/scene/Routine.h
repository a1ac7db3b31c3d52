// Coroutines that a component runs across frames.
//
//   Routine Blink(int times) {
//     for (; times > 0; --times) co_await Seconds(0.5f);
//     co_await FadeOut();  // another routine, run to its end
//   }
//
// Take parameters by value, never make a routine of a capturing lambda, and name lambdas and brace-built values on
// the line before a `co_await`: g++ 12 frees them twice when they are written inside it.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

// Does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return !frame_; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine or delayed call. An empty handle counts as ended. Await it to wait for the end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // Also from inside: the routine then runs on to its next wait, and no further.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineTask> task_;
};

// What a routine can wait for. Every wait but `FrameEnd` lasts at least until the next frame.
class Wait {
 public:
  enum class Kind { NextFrame, FrameEnd, Seconds, RealSeconds, OtherRoutine };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 protected:
  explicit Wait(Kind kind, double seconds = 0) : kind_(kind), seconds_(seconds) {}

 private:
  Kind kind_;
  double seconds_;
};

struct NextFrame : Wait {
  NextFrame() : Wait(Kind::NextFrame) {}
};

// After drawing.
struct FrameEnd : Wait {
  FrameEnd() : Wait(Kind::FrameEnd) {}
};

// Scaled game time. A wait that follows another of its kind is shortened by what that one overran, so a loop keeps
// its rate at any frame rate.
struct Seconds : Wait {
  explicit Seconds(double seconds) : Wait(Kind::Seconds, seconds) {}
};

struct RealSeconds : Wait {
  explicit RealSeconds(double seconds) : Wait(Kind::RealSeconds, seconds) {}
};

}  // namespace engine
