/*
 * Turns names into templates and passes them to the stack or the pool, which do the rest. The
 * lookup comes first in each opening method, so a failure leaves the open views as they were.
 */
#include "ui/stack/UIMod.h"

#include "core/localization/LResources.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

UIStack::Templates RequireTemplates(const UIMod::Names& names) {
  UIStack::Templates templates;
  for (const std::string& name : names) {
    // With three names of which the last is unknown, this throws before any view is paused or
    // spawned.
    templates.push_back(UIMod::FindTemplate(name));
    if (!templates.back()) throw ContentError("There is no view template \"" + name + "\"");
  }
  return templates;
}

}  // namespace

REGISTER_COMPONENT(UIMod);

void UIMod::Describe(Type<UIMod>& type) { type.Base<UIStack>(); }

Ref<SceneObject> UIMod::FindTemplate(const std::string& name) { return LResources::Load<SceneObject>(name); }

// A single name takes the same route, so that an unknown one throws here too.
Ref<SceneObject> UIMod::Spawn(const std::string& name) { return UIPool::Spawn(RequireTemplates({name}).front()); }

std::shared_ptr<UIGroup> UIMod::Overlay(const Names& names, const Arguments& args) {
  return UIStack::Overlay(RequireTemplates(names), args);
}

std::shared_ptr<UIGroup> UIMod::Cover(const Names& names, bool /*destroyBefore*/, const Arguments& args) {
  return UIStack::Cover(RequireTemplates(names), false, args);
}

}  // namespace barricade
