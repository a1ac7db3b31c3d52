/*
 * Both methods look the group up through the stack above the object on each call, so a view stores
 * no handle of its own.
 */
#include "ui/stack/UIBehaviour.h"

#include "engine/reflect/Type.h"
#include "ui/stack/UIStack.h"

namespace barricade {

REGISTER_COMPONENT(UIBehaviour);

void UIBehaviour::Describe(Type<UIBehaviour>& type) { type.Method("CloseThis", &UIBehaviour::CloseThis); }

void UIBehaviour::CloseThis() { UIStack::CloseGroupOf(Object()); }

bool UIBehaviour::IsOpen() const { return UIStack::GroupOf(Object()) != nullptr; }

}  // namespace barricade
