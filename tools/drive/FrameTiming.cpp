#include "drive/FrameTiming.h"

#include <chrono>
#include <numeric>

#include "drive/State.h"
#include "engine/base/Engine.h"
#include "engine/render/FrameRenderer.h"

namespace barricade {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Rounded(double milliseconds) { return std::round(milliseconds * 1000) / 1000; }

double Mean(const std::vector<double>& times) { return std::reduce(times.begin(), times.end()) / times.size(); }

double Percentile99(std::vector<double> times) {
  std::ranges::sort(times);
  return times[(times.size() * 99 + 99) / 100 - 1];
}

}  // namespace

JObject TimeFrames(FrameRenderer& renderer, double seconds) {
  // The first drawing uploads every texture and mesh, which is not what a frame costs.
  renderer.Draw();
  renderer.Finish();

  std::vector<double> logic, whole;
  int drawCalls = 0, zombies = 0;
  const double end = Time::RealNow() + seconds;
  do {
    const Clock::time_point start = Clock::now();
    Engine::Current().Step();
    logic.push_back(MillisecondsSince(start));
    drawCalls = std::max(drawCalls, renderer.Draw().drawCalls);
    renderer.Finish();
    whole.push_back(MillisecondsSince(start));
    zombies = std::max(zombies, CountZombies());
  } while (Time::RealNow() + Time::RealDelta() / 2 < end && !Engine::Current().QuitRequested());

  return {{"logicMs", Rounded(Mean(logic))},
          {"frameMs", Rounded(Mean(whole))},
          {"frameP99Ms", Rounded(Percentile99(whole))},
          {"drawCalls", drawCalls},
          {"zombies", zombies}};
}

}  // namespace barricade
