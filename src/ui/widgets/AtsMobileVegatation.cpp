/*
 * Each frame, two sine waves of real time scale the wind's push, and the results go to the global
 * shader vectors `_Wind` and `_GrassWind`. Being global, they are shared by all components of this
 * type, and the last write counts.
 */
#include "ui/widgets/AtsMobileVegatation.h"

#include "engine/reflect/Type.h"
#include "engine/render/Shader.h"

namespace barricade {

REGISTER_COMPONENT(AtsMobileVegatation);

void AtsMobileVegatation::Describe(Type<AtsMobileVegatation>& type) {
  type.Field("VertexLitTranslucencyColor", &AtsMobileVegatation::VertexLitTranslucencyColor)
      .Field("ShadowStrength", &AtsMobileVegatation::ShadowStrength)
      .Field("Wind", &AtsMobileVegatation::Wind)
      .Field("WindFrequency", &AtsMobileVegatation::WindFrequency)
      .Field("GrassWindFrequency", &AtsMobileVegatation::GrassWindFrequency);
}

void AtsMobileVegatation::OnUpdate() {
  // Runs from -1 to 1; a frequency of 0.75 takes about 8.4 seconds a round.
  const auto swing = [](float frequency) { return static_cast<float>(std::sin(Time::RealNow() * frequency)); };
  Blow(swing(WindFrequency), swing(GrassWindFrequency));
}

void AtsMobileVegatation::Blow(float strength, float grassStrength) const {
  Shader::Globals().SetVector("_Wind", Vec4(Vec3(Wind) * strength, Wind.w));
  Shader::Globals().SetVector("_GrassWind", Vec4(Vec3(Wind) * grassStrength, Wind.w));
}

}  // namespace barricade
