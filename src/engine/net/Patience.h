// How long a virtual clock stands still for one network operation.
#pragma once

#include <chrono>

namespace engine {

// The wait is in real time and starts with the first frame that asks, so an answer that never comes costs it once.
class Patience {
 public:
  // Always false on a real clock.
  bool HoldsClock();
  void Renew() { *this = {}; }

 private:
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace engine
