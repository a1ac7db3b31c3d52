/*
 * Starts the shared movement routine on the piece, with its own object as the mover.
 */
#include "shell/mainboard/FlyingPiece.h"

#include "engine/reflect/Type.h"
#include "model/services/Utils.h"

namespace barricade {

REGISTER_COMPONENT(FlyingPiece);

void FlyingPiece::FlyTo(Vec3 target, float speed) { StartRoutine(Utils::MoveToTarget(Object(), target, speed)); }

}  // namespace barricade
