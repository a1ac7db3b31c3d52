#include "client/host/StartChain.h"

#include <memory>

#include "client/host/Client.h"
#include "core/resources/StartTrial.h"
#include "engine/base/Engine.h"
#include "engine/platform/FatalError.h"

namespace barricade::StartChain {
namespace {

// Shared with the ways on that a start hands out, which may outlive the engine.
struct Attempt {
  bool dropped = false;
};

// Calling it makes the step after; dropping it uncalled marks the start.
class WayOn {
 public:
  WayOn(std::shared_ptr<Attempt> attempt, std::function<void()> next)
      : attempt_(std::move(attempt)), next_(std::move(next)) {}
  WayOn(const WayOn&) = delete;
  WayOn& operator=(const WayOn&) = delete;
  ~WayOn() {
    if (next_ && attempt_) attempt_->dropped = true;
  }

  const std::shared_ptr<Attempt>& Of() const { return attempt_; }
  std::function<void()> Take() { return std::exchange(next_, nullptr); }

 private:
  std::shared_ptr<Attempt> attempt_;
  std::function<void()> next_;
};

// A way on is dropped wherever its holder ends, so that is looked at in the next frame, outside of any step.
struct Chain : Tracked {
  Chain() {
    Engine::Current().On(Phase::Input).Subscribe(this, [this] {
      if (current && current->dropped) {
        const std::string error = Log::TakeLastError();
        Fail(error.empty() ? "The start of the game stopped half way" : error);
      }
    });
  }

  std::shared_ptr<Attempt> current;
};

}  // namespace

void Fail(const std::string& message) {
  Global<Chain>().current = nullptr;
  if (Global<StartTrial>().Failed(message) == StartTrial::Next::Notice) return ReportFatalError(message);
  Log::Warning("The start failed, and begins again on the downloaded files that stood: {}", message);
  Client::StartAgain();
}

void Begin() {
  Global<Chain>().current = std::make_shared<Attempt>();
  Log::TakeLastError();
}

void Run(const std::function<void()>& step) {
  const std::shared_ptr<Attempt> attempt = Global<Chain>().current;
  if (!attempt) return step();
  try {
    step();
  } catch (...) {
    // Only the first failure of a start counts; what a start that was given up throws afterwards is no news.
    if (Global<Chain>().current == attempt) Fail(DescribeException(std::current_exception()));
  }
}

std::function<void()> Then(std::function<void()> next) {
  const auto wayOn = std::make_shared<WayOn>(Global<Chain>().current, std::move(next));
  return [wayOn] {
    const std::function<void()> step = wayOn->Take();
    if (step && Global<Chain>().current == wayOn->Of()) Run(step);
  };
}

void End() { Global<Chain>().current = nullptr; }

void Abandon() { Global<Chain>().current = nullptr; }

bool IsUnderWay() { return Global<Chain>().current != nullptr; }

}  // namespace barricade::StartChain
