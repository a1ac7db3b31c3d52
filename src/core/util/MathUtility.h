// Steps towards a goal, taken once a frame.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace barricade {
namespace MathUtility {

// Turns each Euler angle by at most `t` degrees, the shorter way round.
Vec3 MoveTowardsAngle(Vec3 from, Vec3 to, float t);

// Adds the frame's scaled length to `timer`, and answers where a move that takes `time` seconds has come to.
float UniformLerp(float from, float to, float& timer, float time);
Vec3 UniformLerp(Vec3 from, Vec3 to, float& timer, float time);
Quat UniformLerp(Quat from, Quat to, float& timer, float time);

}  // namespace MathUtility

// For anything that follows a path and knows how much of it is left.
template <class Agent>
bool IsArrive(const Agent& agent) {
  constexpr float Tolerance = 0.5f;
  return agent.remainingDistance <= agent.stoppingDistance + Tolerance;
}

}  // namespace barricade
