#include "ui/focus/FocusRoot.h"

#include "engine/reflect/Type.h"
#include "ui/stack/UIPool.h"

namespace barricade {
namespace {

// The outermost copy of a template below the layer, or else the top of the tree.
SceneObject& ViewOf(SceneObject& object) {
  SceneObject* view = nullptr;
  SceneObject* top = &object;
  for (Ref<SceneObject> above = object; above && !above->Get<UIPool>(); above = above->Parent()) {
    top = above.Get();
    if (!top->TemplatePath().empty()) view = top;
  }
  return view ? *view : *top;
}

}  // namespace

REGISTER_COMPONENT(FocusRoot);

void FocusRoot::Describe(Type<FocusRoot>& type) {
  type.Field("PriorityLevel", &FocusRoot::PriorityLevel).Field("RootLayer", &FocusRoot::RootLayer);
}

Ref<FocusRoot> FocusRoot::Of(SceneObject& object) {
  const Ref<FocusRoot> root = object.GetInParent<FocusRoot>();
  return root ? root : ViewOf(object).Add<FocusRoot>();
}

}  // namespace barricade
