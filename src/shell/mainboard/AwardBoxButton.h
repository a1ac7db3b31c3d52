// Lays a button over the supply crate for a remote, which cannot press the battlefield.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class AwardBoxButton : public Component {
 public:
  static void Describe(Type<AwardBoxButton>& type);

  void OnClick();

 private:
  void OnLateUpdate() override;

  // A child, shown while the crate is.
  Ref<SceneObject> button;
};

}  // namespace barricade
