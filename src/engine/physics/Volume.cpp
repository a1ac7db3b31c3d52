/*
 * Works out when, along a straight way, one volume first meets another. Two spheres are solved
 * exactly; a pair with a box is tested against the face normals of each box. Turning is not swept:
 * a box keeps its present axes for the whole way.
 */
#include "engine/physics/Volume.h"

namespace engine {
namespace {

std::optional<float> SpheresTouch(Vec3 start, Vec3 travel, float reach) {
  const float gap = glm::dot(start, start) - reach * reach;
  if (gap <= 0) return 0;
  const float approach = -glm::dot(start, travel);
  const float length2 = glm::dot(travel, travel);
  const float discriminant = approach * approach - length2 * gap;
  // Moving apart or standing still ends here, so the division below never meets a length of 0.
  if (approach <= 0 || discriminant < 0) return std::nullopt;
  const float share = (approach - std::sqrt(discriminant)) / length2;
  return share <= 1 ? std::optional(share) : std::nullopt;
}

}  // namespace

// The product is the direction in the box's own axes. A sphere's half sizes are 0, which leaves
// its radius.
float Volume::Reach(Vec3 direction) const { return radius + glm::dot(glm::abs(direction * axes), halfSize); }

Bounds Volume::SweptBounds(Vec3 travel) const {
  const Vec3 reach(Reach(axis::Right), Reach(axis::Up), Reach(axis::Forward));
  return {glm::min(center, center - travel) - reach, glm::max(center, center - travel) + reach};
}

std::optional<float> FirstTouch(const Volume& mover, Vec3 travel, const Volume& target) {
  const Vec3 start = mover.center - travel - target.center;
  if (mover.IsSphere() && target.IsSphere()) return SpheresTouch(start, travel, mover.radius + target.radius);

  // They touch while no face normal separates them: intersect the spans of the way for which each does not.
  float enter = 0;
  float leave = 1;
  for (const Volume* box : {&mover, &target}) {
    for (int i = 0; i < 3 && !box->IsSphere(); ++i) {
      const Vec3 normal = box->axes[i];
      const float reach = mover.Reach(normal) + target.Reach(normal);
      const float offset = glm::dot(start, normal);
      const float speed = glm::dot(travel, normal);
      if (std::abs(speed) < 1e-7f) {
        if (std::abs(offset) > reach) return std::nullopt;
        continue;
      }
      // With offset -5, speed 4 and reach 2, the spans overlap from 0.75 to 1.75, and the way's
      // end cuts that to 1.
      enter = std::max(enter, (-std::copysign(reach, speed) - offset) / speed);
      leave = std::min(leave, (std::copysign(reach, speed) - offset) / speed);
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
