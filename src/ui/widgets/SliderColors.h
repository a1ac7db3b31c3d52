// Colours an image by the value of the slider on its object, blending through a list of colours from 0 to 1.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/toolkit/Image.h"

namespace barricade {

class SliderColors : public Component {
 public:
  static void Describe(Type<SliderColors>& type);

  // By default the first image on or below the object.
  Ref<Image> target;
  std::vector<Color> colors{{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 0, 1}};

 private:
  void OnStart() override;
  void Apply(float value);
};

}  // namespace barricade
