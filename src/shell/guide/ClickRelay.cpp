/*
 * Describes the click event as a field, so that a template can bind it.
 */
#include "shell/guide/ClickRelay.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(ClickRelay);

void ClickRelay::Describe(Type<ClickRelay>& type) { type.Field("onClick", &ClickRelay::onClick); }

}  // namespace barricade
