// Mesh modifiers that reshape an image which is a single quad: not sliced, not filled.
#pragma once

#include "core/Prelude.h"
#include "engine/toolkit/Graphic.h"

namespace barricade {

// Moves each corner by an offset of its own, and the picture with it.
class ClipImageByMoveVert : public MeshModifier {
 public:
  static void Describe(Type<ClipImageByMoveVert>& type);

  void ModifyMesh(WidgetMesh& mesh) override;

 private:
  Vec2 LT{0, 0};
  Vec2 LB{0, 0};
  Vec2 RT{0, 0};
  Vec2 RB{0, 0};
};

// Cuts off the bottom left and the top right corner, cropping the picture.
class SoulStoneClipEffect : public MeshModifier {
 public:
  void ModifyMesh(WidgetMesh& mesh) override;
};

}  // namespace barricade
