// Keeps the guide's hand and speech beside its target, on whichever side has more room.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class AnchoredRect;
}  // namespace engine

namespace barricade {

// On the parent of all three, which fills the screen.
class GuideLayout : public Component {
 public:
  static void Describe(Type<GuideLayout>& type);

 private:
  void OnStart() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
  void Arrange();

  Ref<AnchoredRect> target;
  // Its origin is the fingertip, and it points up.
  Ref<SceneObject> hand;
  Ref<AnchoredRect> speech;
};

}  // namespace barricade
