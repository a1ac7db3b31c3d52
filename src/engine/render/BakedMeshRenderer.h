// Draws a model whose animation the shader plays from a texture: no bones, no work per frame, and one draw call for
// a whole crowd.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/model/BakedAnimation.h"

namespace engine {

// The property block chooses what loops: "_StartFrame", "_EndFrame", "_FrameCount" and "_OffsetSeconds". Setting a
// block starts its range afresh. Without one, the first clip plays.
class BakedMeshRenderer : public Renderer {
 public:
  static void Describe(Type<BakedMeshRenderer>& type);

  // Where each clip lies among the baked frames, in the order of `clips`.
  std::vector<BakedClip> BakedClips() const;

  void SetPropertyBlock(const PropertyBlock& properties) override;
  void Draw(DrawList& list) override;

  ModelPtr model;
  AnimationSetPtr clips;

 private:
  std::string DefaultMaterial() const override { return "Lit/Baked"; }

  std::shared_ptr<const BakedAnimation> baked_;
  double startedAt_ = 0;
};

}  // namespace engine
