// An interval of floats.
#pragma once

#include "engine/base/Random.h"

namespace barricade {

struct RangeFloat {
  // Both ends are possible.
  float Random() const { return engine::Random::Range(min, max); }
  bool InsideRange(float value) const { return min <= value && value < max; }

  float min = 0;
  float max = 1;
};

}  // namespace barricade
