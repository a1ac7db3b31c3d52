/*
 * Hands the draw list one mesh per call, together with the baked animation's shader values and an
 * age in seconds, from which the shader finds the pose.
 */
#include "engine/render/BakedMeshRenderer.h"

#include "engine/reflect/Type.h"

namespace engine {

void BakedMeshRenderer::Describe(Type<BakedMeshRenderer>& type) {
  type.Base<Renderer>().Field("model", &BakedMeshRenderer::model).Field("clips", &BakedMeshRenderer::clips);
}

std::vector<BakedClip> BakedMeshRenderer::BakedClips() const {
  return clips ? BakedAnimation::LayOut(*clips) : std::vector<BakedClip>();
}

void BakedMeshRenderer::SetPropertyBlock(const PropertyBlock& properties) {
  Renderer::SetPropertyBlock(properties);
  startedAt_ = Time::Now();
}

void BakedMeshRenderer::Draw(DrawList& list) {
  if (!model || !clips) return;
  if (!baked_) baked_ = BakedAnimation::Of(model, clips);
  if (!IsInView(list, baked_->Bounds())) return;

  MeshDraw draw = DrawOf(*model->SkinnedMesh());
  draw.meshValues = &baked_->ShaderValues();
  // Subtracted as doubles and only then narrowed, so a long-running clock does not coarsen the
  // age.
  draw.age = static_cast<float>(Time::Now() - startedAt_);
  list.Add(draw);
}

REGISTER_COMPONENT(BakedMeshRenderer);

}  // namespace engine
