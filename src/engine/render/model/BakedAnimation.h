// A model's clips as a texture of vertex positions, one row a frame, for the shader Lit/Baked.
#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/model/Model.h"

namespace engine {

struct BakedClip {
  std::string name;
  int startFrame = 0;
  int frameCount = 0;

  int EndFrame() const { return startFrame + frameCount - 1; }
  // Has the shader loop this clip.
  void Select(PropertyBlock& values) const;
};

class BakedAnimation {
 public:
  static constexpr int FramesPerSecond = 60;

  BakedAnimation(ModelPtr model, AnimationSetPtr clips);

  // Baked on first use, and shared from then on.
  static std::shared_ptr<const BakedAnimation> Of(const ModelPtr& model, const AnimationSetPtr& clips);
  // The clips follow each other from frame 0, each for as many frames as it lasts.
  static std::vector<BakedClip> LayOut(const AnimationSet& clips);

  // The texture, its rate, and the first clip's range.
  const PropertyBlock& ShaderValues() const { return values_; }
  // Of all frames.
  const BoundingSphere& Bounds() const { return bounds_; }

 private:
  // A vertex's place and normal in each frame, and the distance of the farthest from the origin.
  static std::vector<Vec4> Bake(const Model& model, const AnimationSet& clips, float& reach);

  PropertyBlock values_;
  BoundingSphere bounds_;
};

}  // namespace engine
