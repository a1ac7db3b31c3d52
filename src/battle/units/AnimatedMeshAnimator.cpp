/*
 * Tells the shader which range of baked frames to play by setting properties on the renderer.
 * `Play` looks a clip up by name and `Stop` uses a range of a single frame; both go through
 * `Loop`, which writes the range and applies it. The controller must be set, by the template or by
 * `Setup`, before either is called.
 */
#include "battle/units/AnimatedMeshAnimator.h"

#include "engine/reflect/Type.h"
#include "engine/render/BakedMeshRenderer.h"

namespace barricade {

REGISTER_COMPONENT(MaterialPropertyBlockController);
REGISTER_COMPONENT(AnimatedMeshAnimator);

void AnimationFrameInfo::Describe(Type<AnimationFrameInfo>& type) {
  type.Field("Name", &AnimationFrameInfo::Name)
      .Field("StartFrame", &AnimationFrameInfo::StartFrame)
      .Field("EndFrame", &AnimationFrameInfo::EndFrame)
      .Field("FrameCount", &AnimationFrameInfo::FrameCount);
}

// Values set through `SetFloat` or `SetColor` have no effect until this hands the whole block
// over. The object needs a `Renderer`.
void MaterialPropertyBlockController::Apply() { Object().Get<Renderer>()->SetPropertyBlock(_materialPropertyBlock); }

void AnimatedMeshAnimator::Describe(Type<AnimatedMeshAnimator>& type) {
  type.Field("FrameInformations", &AnimatedMeshAnimator::FrameInformations)
      .Field("PropertyBlockController", &AnimatedMeshAnimator::PropertyBlockController);
}

void AnimatedMeshAnimator::OnCreate() {
  const Ref<BakedMeshRenderer> renderer = Object().Get<BakedMeshRenderer>();
  // A list from the template wins over the baked clips. Without a renderer of this kind the list
  // stays empty, and `Play` throws until `Setup` supplies one.
  if (!FrameInformations.empty() || !renderer) return;
  for (const BakedClip& clip : renderer->BakedClips()) {
    FrameInformations.push_back({clip.name, clip.startFrame, clip.EndFrame(), clip.frameCount});
  }
}

void AnimatedMeshAnimator::Setup(std::vector<AnimationFrameInfo> frameInformations,
                                 Ref<MaterialPropertyBlockController> controller) {
  FrameInformations = std::move(frameInformations);
  PropertyBlockController = std::move(controller);
}

void AnimatedMeshAnimator::Play(const std::string& animationName, float offsetSeconds) {
  // The name must match exactly, including case; among duplicates the first is taken.
  const auto clip = std::ranges::find(FrameInformations, animationName, &AnimationFrameInfo::Name);
  if (clip == FrameInformations.end()) throw std::out_of_range("There is no baked clip \"" + animationName + "\"");
  // Set before `Loop`, whose `Apply` sends it along with the frame range.
  PropertyBlockController->SetFloat("_OffsetSeconds", offsetSeconds);
  Loop(*clip);
  IsPlaying = true;
}

void AnimatedMeshAnimator::Stop() {
  // The fields left out are 0, so this is the range from frame 0 to 0 with a count of 1. That is
  // the first frame of the whole bake, not of the clip that was playing.
  Loop({.FrameCount = 1});
  IsPlaying = false;
}

void AnimatedMeshAnimator::Loop(const AnimationFrameInfo& frames) {
  PropertyBlockController->SetFloat("_StartFrame", static_cast<float>(frames.StartFrame));
  PropertyBlockController->SetFloat("_EndFrame", static_cast<float>(frames.EndFrame));
  PropertyBlockController->SetFloat("_FrameCount", static_cast<float>(frames.FrameCount));
  PropertyBlockController->Apply();
}

}  // namespace barricade
