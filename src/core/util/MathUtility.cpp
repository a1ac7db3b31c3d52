/*
 * Moves values towards a goal frame by frame, by a bounded step or by a timer that the caller
 * keeps between calls.
 */
#include "core/util/MathUtility.h"

#include "engine/base/Time.h"

namespace barricade::MathUtility {
namespace {

float StepAngle(float from, float to, float t) {
  const float turn = DeltaAngle(from, to);
  // From 350 to 10 the turn is 20, so the step heads for 370 and not back through 180.
  return std::abs(turn) < t ? to : MoveTowards(from, from + turn, t);
}

float Advance(float& timer, float time) {
  timer += Time::Delta();
  return time > 0 ? Clamp01(timer / time) : 1;
}

}  // namespace

Vec3 MoveTowardsAngle(Vec3 from, Vec3 to, float t) {
  return {StepAngle(from.x, to.x, t), StepAngle(from.y, to.y, t), StepAngle(from.z, to.z, t)};
}

float UniformLerp(float from, float to, float& timer, float time) { return Lerp(from, to, Advance(timer, time)); }
Vec3 UniformLerp(Vec3 from, Vec3 to, float& timer, float time) { return Lerp(from, to, Advance(timer, time)); }

Quat UniformLerp(Quat from, Quat to, float& timer, float time) {
  // A quaternion and its negative are the same rotation, so the flip picks the shorter arc.
  return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Advance(timer, time)));
}

}  // namespace barricade::MathUtility
