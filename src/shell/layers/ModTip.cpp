/*
 * Registers the layer as a component and adds no behaviour to UIMod.
 */
#include "shell/layers/ModTip.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(ModTip);

void ModTip::Describe(Type<ModTip>& type) { type.Base<UIMod>(); }

}  // namespace barricade
