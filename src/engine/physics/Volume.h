// The geometry of trigger volumes: spheres and boxes placed in the world.
#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};

  bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z && min.y <= o.max.y &&
           o.min.y <= max.y;
  }
};

// A sphere has only a radius, a box only half sizes.
struct Volume {
  Vec3 center{0, 0, 0};
  glm::mat3 axes{1};
  Vec3 halfSize{0, 0, 0};
  float radius = 0;

  bool IsSphere() const { return radius > 0; }
  // How far it reaches from its centre along a direction of length 1.
  float Reach(Vec3 direction) const;
  // Around all the places it passed on its way here, having moved by `travel`.
  Bounds SweptBounds(Vec3 travel) const;
};

// `mover` has just travelled by `travel` to where it is now. The share of that way, from 0 to 1, at which it first
// touched `target`. Only the faces of boxes are tested, so next to an edge the touch may come a little early.
std::optional<float> FirstTouch(const Volume& mover, Vec3 travel, const Volume& target);

}  // namespace engine
