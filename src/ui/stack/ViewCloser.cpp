/*
 * Closes through the component's own object, so `UIStack` works out which group that is; repeated
 * calls are harmless.
 */
#include "ui/stack/ViewCloser.h"

#include "engine/reflect/Type.h"
#include "ui/stack/UIStack.h"

namespace barricade {

REGISTER_COMPONENT(ViewCloser);

void ViewCloser::Describe(Type<ViewCloser>& type) { type.Method("Close", &ViewCloser::Close); }

void ViewCloser::Close() { UIStack::CloseGroupOf(Object()); }

}  // namespace barricade
