// A model's clips as a texture of vertex positions and normals, one row a frame, for the shader Lit/Baked.
#pragma once

#include <array>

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

  // A vertex's texel: each coordinate of its place over [-reach, reach] in 16 bits, and in the last its normal folded
  // onto an octahedron, a byte for each of the two coordinates.
  static std::array<uint16_t, 4> Texel(Vec3 position, Vec3 normal, float reach);

 private:
  // The distance of the farthest vertex from the origin, in any frame.
  static float Reach(const Model& model, const AnimationSet& clips);
  // Each vertex's texel in each frame.
  static std::vector<uint8_t> Bake(const Model& model, const AnimationSet& clips, float reach);

  PropertyBlock values_;
  BoundingSphere bounds_;
};

}  // namespace engine
