/*
 * Registers the marker components, which have no fields or behaviour of their own.
 */
#include "core/components/Authoring.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(ShowGizmosIcon);
REGISTER_COMPONENT(SphereGizmos);
REGISTER_COMPONENT(CubeGizmos);
REGISTER_COMPONENT(SampleAnimation);

}  // namespace barricade
