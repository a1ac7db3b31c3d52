/*
 * Computes eased values, taking the curves from the engine by casting `EaseType` to `Ease`, which
 * needs both enums numbered alike.
 */
#include "ui/tween/EaseManager.h"

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace barricade::EaseManager {

static_assert(static_cast<int>(EaseType::linear) == static_cast<int>(Ease::Linear) &&
              static_cast<int>(EaseType::easeInOutElastic) == static_cast<int>(Ease::InOutElastic));

float EasingFromType(float start, float end, float t, EaseType type) {
  return LerpUnclamped(start, end, Eased(static_cast<Ease>(type), t));
}

float clerp(float start, float end, float value) {
  float turn = end - start;
  // From 350 to 10 the turn of -340 becomes 20, so halfway is 360; the result is not wrapped.
  if (std::abs(turn) > 180) turn -= std::copysign(360.0f, turn);
  return start + turn * value;
}

float punch(float amplitude, float value) {
  constexpr float Period = 0.3f;
  // At 1 the formula alone would leave a small remainder, about -0.0008 of the amplitude.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * Pi / Period);
}

}  // namespace barricade::EaseManager
