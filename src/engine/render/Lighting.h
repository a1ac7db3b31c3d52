// The key light and the distance fog. Of each kind, the one enabled last holds for every camera.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class PropertyBlock;

// Shines along its object's +Z. Faces turned to it take `color`, faces turned away `shade`. With none in the scene,
// these defaults shine from above.
class Light : public Component {
 public:
  static constexpr Color DefaultColor{1.14f, 1.08f, 0.96f};
  static constexpr Color DefaultShade{0.60f, 0.63f, 0.78f};

  static void Describe(Type<Light>& type);

  Color color = DefaultColor;
  Color shade = DefaultShade;
  float intensity = 1;  // multiplies `color`

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Thickens from nothing at `start` to the alpha of `color` at `end`, both measured in front of a perspective camera.
class Fog : public Component {
 public:
  static void Describe(Type<Fog>& type);

  Color color = colors::Muted;
  float start = 30;
  float end = 60;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Sets the shader values for light and fog as `camera` sees them; null is the overlay.
void SetLightingValues(PropertyBlock& values, const Camera* camera);

}  // namespace engine
