// A coin or diamond on its way to a counter.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// The flight belongs to the piece, so that it ends when the pool takes the piece back early to reuse it.
class FlyingPiece : public Component {
 public:
  // Along a jittered curve, in 0.4 x `speed` real seconds, then back to the pool.
  void FlyTo(Vec3 target, float speed);
};

}  // namespace barricade
