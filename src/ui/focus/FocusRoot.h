// Marks the top of a focus scope, normally a view: the arrow keys move within the active scope.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class FocusRoot : public Component {
 public:
  static void Describe(Type<FocusRoot>& type);
  // The nearest one on or above the object. A view that has none gets one, so every view is a scope.
  static Ref<FocusRoot> Of(SceneObject& object);

  // The highest is the active scope; among equals, the one that registered last.
  int PriorityLevel = 0;
  // Scopes that share a layer other than 0 are navigated as one.
  int RootLayer = 0;
};

}  // namespace barricade
