// A raw image that knows the size of its picture, whatever size the texture was given.
#pragma once

#include "core/Prelude.h"
#include "engine/toolkit/Image.h"

namespace barricade {

class RawImagePot : public RawImage {
 public:
  static void Describe(Type<RawImagePot>& type);

  void SetOriginSize();

  Vec2 OriginSize{100, 100};
};

}  // namespace barricade
