#include "engine/render/model/BakedAnimation.h"

namespace engine {
namespace {

struct BakedAnimations {
  std::map<std::pair<ModelPtr, AnimationSetPtr>, std::shared_ptr<const BakedAnimation>> bySource;
};

// A float holds these three bytes exactly.
float PackNormal(Vec3 normal) {
  const Vec3 bytes = glm::round(Normalized(normal) * 127.0f) + 127.0f;
  return bytes.x + bytes.y * 256 + bytes.z * 65536;
}

std::vector<Placement> PlacementsAt(const Model& model, const AnimationSet& set, const AnimationClip& clip,
                                    float time) {
  std::vector<Placement> placements;
  for (const Bone& bone : model.Bones()) placements.push_back(bone.rest);
  for (const AnimationTrack& track : clip.tracks) {
    const AnimationChannel& channel = set.Channels()[track.channel];
    const auto bone = std::ranges::find(model.Bones(), channel.target, &Bone::name);
    if (bone == model.Bones().end()) continue;
    Placement& placement = placements[bone - model.Bones().begin()];
    const Vec3 value = track.Evaluate(time);
    if (channel.kind == ChannelKind::Move) placement.position += value;
    if (channel.kind == ChannelKind::Turn) placement.rotation = FromEuler(value) * placement.rotation;
    if (channel.kind == ChannelKind::Scale) placement.scale *= value;
  }
  return placements;
}

}  // namespace

void BakedClip::Select(PropertyBlock& values) const {
  values.SetFloat("_StartFrame", static_cast<float>(startFrame));
  values.SetFloat("_EndFrame", static_cast<float>(EndFrame()));
  values.SetFloat("_FrameCount", static_cast<float>(frameCount));
}

BakedAnimation::BakedAnimation(ModelPtr model, AnimationSetPtr clips) {
  const std::vector<BakedClip> layout = LayOut(*clips);
  const std::vector<Vec4> texels = Bake(*model, *clips, bounds_.radius);
  const auto texture = std::make_shared<Texture>(model->SkinnedMesh()->Shape().vertices.size(),
                                                 layout.back().EndFrame() + 1, TextureFormat::Floats);
  std::ranges::copy_n(reinterpret_cast<const uint8_t*>(texels.data()), std::ssize(texture->Bytes()),
                      texture->Edit().begin());
  // Baking again is cheaper than holding every frame twice, on the device and here.
  texture->SetSource([model, clips] {
    float reach = 0;
    const std::vector<Vec4> again = Bake(*model, *clips, reach);
    const auto* bytes = reinterpret_cast<const uint8_t*>(again.data());
    return std::vector<uint8_t>(bytes, bytes + again.size() * sizeof(Vec4));
  });
  values_.SetTexture("_Frames", texture);
  values_.SetFloat("_FramesPerSecond", FramesPerSecond);
  layout.front().Select(values_);
}

std::shared_ptr<const BakedAnimation> BakedAnimation::Of(const ModelPtr& model, const AnimationSetPtr& clips) {
  std::shared_ptr<const BakedAnimation>& baked = Global<BakedAnimations>().bySource[{model, clips}];
  if (!baked) baked = std::make_shared<BakedAnimation>(model, clips);
  return baked;
}

std::vector<BakedClip> BakedAnimation::LayOut(const AnimationSet& clips) {
  std::vector<BakedClip> layout;
  for (const AnimationClip& clip : clips.Clips()) {
    const int start = layout.empty() ? 0 : layout.back().EndFrame() + 1;
    layout.push_back({clip.name, start, std::max(RoundToInt(clip.length * FramesPerSecond), 1)});
  }
  return layout;
}

std::vector<Vec4> BakedAnimation::Bake(const Model& model, const AnimationSet& clips, float& reach) {
  const Geometry& geometry = model.SkinnedMesh()->Shape();
  const std::vector<BakedClip> layout = LayOut(clips);
  std::vector<Vec4> texels;
  for (size_t i = 0; i < layout.size(); ++i) {
    for (int frame = 0; frame < layout[i].frameCount; ++frame) {
      const float time = static_cast<float>(frame) / static_cast<float>(layout[i].frameCount);
      const std::vector<Mat4> pose = model.Pose(PlacementsAt(model, clips, clips.Clips()[i], time));
      for (const MeshVertex& vertex : geometry.vertices) {
        const Mat4& bone = pose[static_cast<size_t>(vertex.bone)];
        const Vec3 position = bone * Vec4(vertex.position, 1);
        texels.emplace_back(position, PackNormal(bone * Vec4(vertex.normal, 0)));
        reach = std::max(reach, glm::length(position));
      }
    }
  }
  return texels;
}

}  // namespace engine
