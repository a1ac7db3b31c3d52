// The helpers of Utils.h that serve views.
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "model/Ports.h"
#include "model/services/Utils.h"

namespace barricade::Utils {
namespace {

constexpr float FlightEnd = 0.4f;
constexpr float FlightStep = 0.02f;

// The middle key is reached at half the time and lies `detour` away from the start, not from the
// middle of the way. The object therefore drifts near its start first and covers the distance in
// the second half.
Curve FlightCurve(float from, float detour, float to) {
  return Curve({{0, from}, {FlightEnd / 2, from + detour}, {FlightEnd, to}});
}

struct CachedCamera {
  Ref<Camera> camera;
};

}  // namespace

bool IfTouchUI() { return Pointer::IsOverUi(); }

Ref<Camera> MainCameraCache() {
  // A reference to the kept slot, so that the assignment below refills it whenever it is empty.
  Ref<Camera>& camera = Global<CachedCamera>().camera;
  if (!camera) camera = Camera::Main();
  return camera;
}

void GradientNumber(Ref<Text> target, int start, int end, float duration, std::function<std::string(int)> func) {
  // A label that shows no number counts from 0.
  if (start == -1) start = ParseInt(target->GetText()).value_or(0);
  // Captures by copy, because the tween calls it after this function has returned.
  const auto show = [=](float share) {
    // The difference is taken in double, since `end - start` could overflow an int.
    const int value = RoundToInt(start + (static_cast<double>(end) - start) * share);
    target->SetText(func ? func(value) : std::to_string(value));
  };
  tween::Value(target, 0.0f, 1.0f, duration, show);
}

Routine MoveToTarget(Ref<SceneObject> item, Vec3 target, float speed) {
  const Curve x = FlightCurve(item->Position().x, Random::Range(-2.0f, 2.0f), target.x);
  const Curve y = FlightCurve(item->Position().y, Random::Range(-1.0f, 0.0f), target.y);
  // Progress comes from the clock and not from counted steps, so a late step does not lengthen the
  // flight. With a speed of 2, progress reaches 0.4 after 0.8 seconds.
  const double start = Time::RealNow();
  for (float progress = 0; item && progress < FlightEnd;) {
    progress = static_cast<float>(Time::RealNow() - start) / speed;
    item->SetPosition({x.Evaluate(progress), y.Evaluate(progress), 0});
    co_await RealSeconds(FlightStep);
  }
  // Tested again, as the object may have gone during the last wait.
  if (item) ModelPorts::Get().Despawn(*item);
}

}  // namespace barricade::Utils
