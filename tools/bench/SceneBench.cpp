// What a frame costs for the mere number of objects in the scene.
#include "Bench.h"
#include "engine/scene/Component.h"

namespace barricade {
namespace {

class Drifter : public Component {
  void OnUpdate() override { Object().Translate(axis::Forward * Time::Delta()); }
};

class Idler : public Component {};

// One object in five updates, and carries the other four.
double FrameMilliseconds(Bench& bench, int objects) {
  Engine engine(bench.FreshEngine());
  for (int i = 0; i < objects / 5; ++i) {
    const Ref<SceneObject> carrier = SceneObject::Create("Carrier");
    carrier->Add<Drifter>();
    for (int child = 0; child < 4; ++child) SceneObject::Create("Load", carrier)->Add<Idler>();
  }
  // A frame of the smaller scene takes microseconds, too few for the clock and the caches to time one alone.
  constexpr int FramesPerRun = 20;
  const auto run = [&] {
    for (int frame = 0; frame < FramesPerRun; ++frame) engine.Step();
  };
  return Bench::MedianMilliseconds(201, run) / FramesPerRun;
}

}  // namespace

BENCHMARK(scene) {
  const double small = FrameMilliseconds(bench, 500);
  const double large = FrameMilliseconds(bench, 5000);
  bench.Report("frame with 500 objects, 100 of them updating", small, "ms");
  bench.Report("frame with 5,000 objects, 1,000 of them updating", large, "ms");
  bench.ReportAtMost("cost of ten times the objects", large / small, "times", 12);
}

}  // namespace barricade
