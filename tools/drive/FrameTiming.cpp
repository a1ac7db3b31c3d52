/*
 * Times frames from inside the engine's step. FrameRecorder hooks the commit phase, where it draws
 * and stores two times for each frame, one taken before the drawing and one after; TimeFrames
 * warms up the renderer, steps the engine and sums up what was recorded.
 */
#include "drive/FrameTiming.h"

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

}  // namespace

FrameRecorder::FrameRecorder(FrameRenderer& renderer) {
  Engine::Current().On(Phase::Commit).Subscribe(this, [this, &renderer] { Record(renderer); });
}

double FrameRecorder::MeanLogic() const { return Mean(logic_); }

double FrameRecorder::MeanFrame() const { return Mean(whole_); }

double FrameRecorder::Percentile(int percent) const {
  std::vector<double> times = whole_;
  std::ranges::sort(times);
  // The nearest rank, rounded up: of 250 frames the 99th percentile is at (24750 + 99) / 100 - 1 =
  // 247. With no frames the index wraps and at() throws.
  return times.at((times.size() * percent + 99) / 100 - 1);
}

void FrameRecorder::Record(FrameRenderer& renderer) {
  logic_.push_back(MillisecondsSince(frameStart_));
  drawCalls_ = std::max(drawCalls_, renderer.Draw().drawCalls);
  renderer.Finish();
  whole_.push_back(MillisecondsSince(frameStart_));
  zombies_ = std::max(zombies_, CountZombies());
  // Restarted last, so that counting the zombies falls into neither this frame nor the next.
  frameStart_ = Clock::now();
}

JObject TimeFrames(FrameRenderer& renderer, double seconds) {
  // The first drawing uploads every texture and mesh, which is not what a frame costs.
  renderer.Draw();
  renderer.Finish();

  const FrameRecorder frames(renderer);
  const double end = Time::RealNow() + seconds;
  // At least one frame runs, as the means need one. Half a frame of slack keeps rounding from
  // adding another: 0.1 s at 60 frames a second stops after 6.
  do {
    Engine::Current().Step();
  } while (Time::RealNow() + Time::RealDelta() / 2 < end && !Engine::Current().QuitRequested());

  return {{"logicMs", Rounded(frames.MeanLogic())},
          {"frameMs", Rounded(frames.MeanFrame())},
          {"frameP99Ms", Rounded(frames.Percentile(99))},
          {"drawCalls", frames.MostDrawCalls()},
          {"zombies", frames.MostZombies()}};
}

}  // namespace barricade
