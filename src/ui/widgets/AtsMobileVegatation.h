// Blows the wind that the shader "Lit/Vegetation" sways plants by.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace barricade {

class AtsMobileVegatation : public Component {
 public:
  static void Describe(Type<AtsMobileVegatation>& type);

  // xyz is the push, which swings to and fro; w is how far plants give.
  Vec4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
  // In radians a second of real time.
  float WindFrequency = 0.75f;
  float GrassWindFrequency = 1.5f;
  // Kept with template data, without effect.
  Color VertexLitTranslucencyColor{0.73f, 0.85f, 0.4f, 1};
  float ShadowStrength = 0.8f;

 private:
  void OnStart() override { Blow(1, 1); }
  void OnUpdate() override;
  void Blow(float strength, float grassStrength) const;
};

}  // namespace barricade
