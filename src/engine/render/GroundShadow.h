// The shadow that the key light makes its object's `MeshRenderer` cast on level ground at y = 0.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class GroundShadow : public Renderer {
 public:
  static void Describe(Type<GroundShadow>& type);

  GroundShadow();

  void Draw(DrawList& list) override;

 private:
  std::string DefaultMaterial() const override { return "Unlit/GroundShadow"; }
};

}  // namespace engine
