// Lets presses through only over its target, and dims the rest of the screen. It follows a target that moves.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class AnchoredRect;
}  // namespace engine

namespace barricade {

class BlockClick : public Component {
 public:
  static void Describe(Type<BlockClick>& type);

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void PlaceBlockers();
  void PlaceHole() const;

  // Each is anchored to its edge.
  Ref<AnchoredRect> top, bottom, left, right;
  // A child, with its pivot at its centre.
  Ref<AnchoredRect> target;
  bool darkMask = true;
  float holeFactor_ = 1;
};

}  // namespace barricade
