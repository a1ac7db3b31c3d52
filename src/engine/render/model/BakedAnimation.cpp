/*
 * Samples every clip at a fixed rate, skins the model's vertices on the CPU and packs each result
 * into a texel. LayOut decides which rows belong to which clip, and Reach, Bake and the
 * constructor all depend on it, so rows, texture height and shader values agree. Reach must be
 * known before baking, because positions are stored as fractions of it and the shader gets the
 * same number to undo that. Results are shared through a global map.
 */
#include "engine/render/model/BakedAnimation.h"

namespace engine {
namespace {

// The keys compare by pointer, not content, and keep both model and clips alive as long as the
// entry exists.
struct BakedAnimations {
  std::map<std::pair<ModelPtr, AnimationSetPtr>, std::shared_ptr<const BakedAnimation>> bySource;
};

// A coordinate in [-1, 1] as one of 255 steps, which keeps 0 exact.
uint16_t StepOf(float coordinate) {
  // -1 becomes 0, 0 becomes 127 and 1 becomes 254; 255 is never used.
  return static_cast<uint16_t>(std::clamp(RoundToInt(coordinate * 127) + 127, 0, 254));
}

// Starts from the rest pose and applies the tracks on top, so a bone without tracks stays at rest.
std::vector<Placement> PlacementsAt(const Model& model, const AnimationSet& set, const AnimationClip& clip,
                                    float time) {
  std::vector<Placement> placements;
  for (const Bone& bone : model.Bones()) placements.push_back(bone.rest);
  for (const AnimationTrack& track : clip.tracks) {
    const AnimationChannel& channel = set.Channels()[track.channel];
    const auto bone = std::ranges::find(model.Bones(), channel.target, &Bone::name);
    // Clips may name bones that this model lacks; those tracks are skipped.
    if (bone == model.Bones().end()) continue;
    Placement& placement = placements[bone - model.Bones().begin()];
    const Vec3 value = track.Evaluate(time);
    if (channel.kind == ChannelKind::Move) placement.position += value;
    // The track's turn is multiplied on the left, so it acts after the rest rotation, about the
    // parent's axes.
    if (channel.kind == ChannelKind::Turn) placement.rotation = FromEuler(value) * placement.rotation;
    if (channel.kind == ChannelKind::Scale) placement.scale *= value;
  }
  return placements;
}

// Calls `visit` with each vertex's place and normal, vertex after vertex, frame after frame.
void ForEachFrameVertex(const Model& model, const AnimationSet& clips, auto visit) {
  const Geometry& geometry = model.SkinnedMesh()->Shape();
  const std::vector<BakedClip> layout = BakedAnimation::LayOut(clips);
  for (size_t i = 0; i < layout.size(); ++i) {
    for (int frame = 0; frame < layout[i].frameCount; ++frame) {
      // Time is a fraction of the clip that never reaches 1: four frames give 0, 0.25, 0.5 and
      // 0.75. A loop therefore does not show its first pose twice.
      const float time = static_cast<float>(frame) / static_cast<float>(layout[i].frameCount);
      const std::vector<Mat4> pose = model.Pose(PlacementsAt(model, clips, clips.Clips()[i], time));
      for (const MeshVertex& vertex : geometry.vertices) {
        const Mat4& bone = pose[static_cast<size_t>(vertex.bone)];
        // The w of 0 keeps a bone's translation out of the normal. Its length may change under
        // scale, which Texel evens out.
        visit(Vec3(bone * Vec4(vertex.position, 1)), Vec3(bone * Vec4(vertex.normal, 0)));
      }
    }
  }
}

}  // namespace

void BakedClip::Select(PropertyBlock& values) const {
  values.SetFloat("_StartFrame", static_cast<float>(startFrame));
  // The end is inclusive: a start of 10 and a count of 5 give 14.
  values.SetFloat("_EndFrame", static_cast<float>(EndFrame()));
  values.SetFloat("_FrameCount", static_cast<float>(frameCount));
}

// Needs at least one clip, since the first and last of the layout are used unchecked. The texture
// has one column per vertex and one row per frame.
BakedAnimation::BakedAnimation(ModelPtr model, AnimationSetPtr clips) {
  const std::vector<BakedClip> layout = LayOut(*clips);
  const float reach = Reach(*model, *clips);
  bounds_.radius = reach;
  const auto texture = std::make_shared<Texture>(model->SkinnedMesh()->Shape().vertices.size(),
                                                 layout.back().EndFrame() + 1, TextureFormat::Shorts);
  std::ranges::copy(Bake(*model, *clips, reach), texture->Edit().begin());
  // Baking again is cheaper than holding every frame twice, on the device and here.
  texture->SetSource([model, clips, reach] { return Bake(*model, *clips, reach); });
  values_.SetTexture("_Frames", texture);
  values_.SetFloat("_FrameReach", reach);
  values_.SetFloat("_FramesPerSecond", FramesPerSecond);
  layout.front().Select(values_);
}

std::shared_ptr<const BakedAnimation> BakedAnimation::Of(const ModelPtr& model, const AnimationSetPtr& clips) {
  // The lookup inserts a null entry, and references into a std::map survive later insertions. If
  // baking throws, the entry stays null and the next call tries again.
  std::shared_ptr<const BakedAnimation>& baked = Global<BakedAnimations>().bySource[{model, clips}];
  if (!baked) baked = std::make_shared<BakedAnimation>(model, clips);
  return baked;
}

std::vector<BakedClip> BakedAnimation::LayOut(const AnimationSet& clips) {
  std::vector<BakedClip> layout;
  for (const AnimationClip& clip : clips.Clips()) {
    const int start = layout.empty() ? 0 : layout.back().EndFrame() + 1;
    // Clips of length 0.5 and 1 get 30 and 60 frames, rows 0 to 29 and 30 to 89. Even a clip of no
    // length gets one frame, so no range is empty.
    layout.push_back({clip.name, start, std::max(RoundToInt(clip.length * FramesPerSecond), 1)});
  }
  return layout;
}

std::array<uint16_t, 4> BakedAnimation::Texel(Vec3 position, Vec3 normal, float reach) {
  // With a reach of 2, an x of 1 becomes 0.5 * 32767.5 + 32767.5, rounded to 49151. A reach of 0
  // would divide by zero, so all places then become the centre.
  const Vec3 place =
      glm::clamp(glm::round((reach > 0 ? position / reach : Vec3(0)) * 32767.5f + 32767.5f), 0.0f, 65535.0f);
  // The upper half of the octahedron lies flat as it is, and the lower half folds out over the corners. The normal of a
  // part scaled to nothing comes out as +z.
  const float sum = std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z);
  const Vec3 onOctahedron = normal / std::max(sum, std::numeric_limits<float>::min());
  Vec2 folded(onOctahedron);
  if (onOctahedron.z < 0) {
    // Zero counts as positive, for a sign of 0 would collapse the fold: straight down, (0, 0, -1),
    // becomes (1, 1), while straight up stays (0, 0).
    const Vec2 sides(folded.x < 0 ? -1 : 1, folded.y < 0 ? -1 : 1);
    folded = (1.0f - glm::abs(Vec2(folded.y, folded.x))) * sides;
  }
  return {static_cast<uint16_t>(place.x), static_cast<uint16_t>(place.y), static_cast<uint16_t>(place.z),
          static_cast<uint16_t>(StepOf(folded.x) | StepOf(folded.y) << 8)};
}

float BakedAnimation::Reach(const Model& model, const AnimationSet& clips) {
  float reach = 0;
  ForEachFrameVertex(model, clips, [&](Vec3 position, Vec3) { reach = std::max(reach, glm::length(position)); });
  return reach;
}

std::vector<uint8_t> BakedAnimation::Bake(const Model& model, const AnimationSet& clips, float reach) {
  const size_t texels = model.SkinnedMesh()->Shape().vertices.size() * (LayOut(clips).back().EndFrame() + 1);
  std::vector<uint8_t> bytes(texels * sizeof(std::array<uint16_t, 4>));
  uint8_t* to = bytes.data();
  ForEachFrameVertex(model, clips, [&](Vec3 position, Vec3 normal) {
    const std::array<uint16_t, 4> texel = Texel(position, normal, reach);
    // Each texel advances `to` by 8 bytes. The visiting order, vertex within frame, is the
    // texture's row order.
    to = std::copy_n(reinterpret_cast<const uint8_t*>(texel.data()), sizeof(texel), to);
  });
  return bytes;
}

}  // namespace engine
