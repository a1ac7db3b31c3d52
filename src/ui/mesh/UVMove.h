// Scrolls a texture of a renderer's material at a steady speed, in game time.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/render/Renderer.h"

namespace barricade {

class UVMove : public Component {
 public:
  static void Describe(Type<UVMove>& type);

  // Widths and heights of the texture in a second.
  Vec2 Speed{0, 0};
  std::string PropertyName = "_MainTex";
  // By default the one on the same object.
  Ref<engine::Renderer> Renderer;
  // Every user of the material sees the movement.
  bool SharedMaterial = true;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec2 _offset{0, 0};
};

}  // namespace barricade
