/*
 * Implements the angle, stepping and rotation helpers; angles go in and out in degrees, with
 * radians used only inside.
 */
#include "engine/base/Math.h"

namespace engine {

// From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 wraps to 20. Exactly half a
// turn gives 180, not -180.
float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
  // Returning `to` itself within the last step lands on it exactly, without overshoot or rounding.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = degrees * DegToRad;
  return glm::angleAxis(angles.y, axis::Up) * glm::angleAxis(angles.x, axis::Right) *
         glm::angleAxis(angles.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  // The horizontal length of the forward axis; near zero, yaw can't be read from it.
  const float level = std::hypot(basis[2].x, basis[2].z);
  Vec3 angles(std::atan2(-basis[2].y, level), 0, 0);
  if (level > 1e-4f) {
    angles.y = std::atan2(basis[2].x, basis[2].z);
    angles.z = std::atan2(basis[0].y, basis[1].y);
  } else {
    // Looking straight up or down, yaw and roll are the same turn: report it as yaw.
    angles.y = std::atan2(-basis[0].z, basis[0].x);
  }
  for (int i = 0; i < 3; ++i) {
    const float degrees = angles[i] * RadToDeg;
    // Tiny negative rounding noise becomes 0 instead of nearly 360, while -90 becomes 270.
    angles[i] = degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
  }
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return NoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so another axis that is not parallel to `z` stands in.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? axis::Forward : axis::Up));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
