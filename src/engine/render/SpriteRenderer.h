// Draws a sprite in its object's XY plane, centred on it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  void Draw(DrawList& list) override;

  SpritePtr sprite;
  float pixelsPerUnit = 100;
  // Turns towards each camera instead of with its object.
  bool billboard = false;

 private:
  std::string DefaultMaterial() const override { return "Unlit/Sprite/Transparent"; }
};

}  // namespace engine
