// A textured quad in the world, with a material of its own.
#pragma once

#include "core/Prelude.h"
#include "engine/render/MeshRenderer.h"

namespace barricade {

// Changes to its fields show at the end of the frame.
class PotSprite : public Component {
 public:
  static constexpr float PixelsPerUnit = 100;

  static void Describe(Type<PotSprite>& type);

  TexturePtr Texture;
  engine::Color Color;
  // In pixels.
  Vec2 Size{100, 100};
  bool Transparent = false;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  ShaderPtr WantedShader() const;

  MeshPtr mesh;
  MaterialPtr _material;
};

}  // namespace barricade
