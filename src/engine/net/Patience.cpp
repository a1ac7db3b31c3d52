/*
 * Lets a virtual clock wait for the network in real time, ten seconds unless set otherwise.
 */
#include "engine/net/Patience.h"

#include "engine/base/Engine.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

struct Setting {
  std::chrono::milliseconds patience{10'000};
};

}  // namespace

void SetNetworkPatience(std::chrono::milliseconds patience) { Global<Setting>().patience = patience; }

bool Patience::HoldsClock() {
  if (!Engine::Current().HasVirtualClock()) return false;
  const auto now = std::chrono::steady_clock::now();
  // Fixed at the first question, so a later setting does not change a running wait.
  if (deadline_ == decltype(deadline_)()) deadline_ = now + Global<Setting>().patience;
  return now < deadline_;
}

}  // namespace engine
