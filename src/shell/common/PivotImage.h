// An image that takes each picture at its own size, about its own pivot.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace barricade {

class PivotImage : public Component {
 public:
  static void Describe(Type<PivotImage>& type);

  void SetImageAndPivot(const SpritePtr& sprite);
};

}  // namespace barricade
