/*
 * Adds its mesh to the draw list when the mesh's bounds are in view. The mesh comes from a model
 * or is set directly, and drawing looks at `mesh` alone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Type.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>()
      .Property(
          "model", [](const MeshRenderer& renderer) { return renderer.model_; }, &MeshRenderer::SetModel)
      .Field("mesh", &MeshRenderer::mesh)
      .Field("static", &MeshRenderer::isStatic);
}

void MeshRenderer::SetModel(ModelPtr model) {
  model_ = std::move(model);
  // Replaces a mesh that was set directly, and a null model clears it.
  mesh = model_ ? model_->RestingMesh() : nullptr;
}

void MeshRenderer::Draw(DrawList& list) {
  if (mesh && IsInView(list, mesh->Bounds())) list.Add(DrawOf(*mesh));
}

REGISTER_COMPONENT(MeshRenderer);

}  // namespace engine
