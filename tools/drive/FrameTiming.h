// Measures what the running game's frames cost.
#pragma once

#include <chrono>
#include <vector>

#include "core/json/Json.h"
#include "engine/base/Ref.h"

namespace engine {
class FrameRenderer;
}

namespace barricade {

// Draws and times every frame for as long as it lives, whoever steps the engine. Times are in milliseconds.
class FrameRecorder : public Tracked {
 public:
  explicit FrameRecorder(FrameRenderer& renderer);

  double MeanLogic() const;
  double MeanFrame() const;
  double Percentile(int percent) const;
  int MostDrawCalls() const { return drawCalls_; }
  int MostZombies() const { return zombies_; }

 private:
  void Record(FrameRenderer& renderer);

  std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
  std::vector<double> logic_;
  std::vector<double> whole_;
  int drawCalls_ = 0;
  int zombies_ = 0;
};

// Runs and draws every frame of that many game seconds. `logicMs` and `frameMs` are the means without and with the
// drawing; `drawCalls` and `zombies` are the most that any frame had.
JObject TimeFrames(FrameRenderer& renderer, double seconds);

}  // namespace barricade
