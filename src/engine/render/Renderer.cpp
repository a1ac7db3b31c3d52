/*
 * Holds the material, tint, values and order that renderers share, and packs them into draws for a
 * `DrawList`. The material is resolved on first use, and `ownsMaterial_` records whether it is
 * already a private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Type.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  // Reads the field itself, so a material that was never set or used shows as null and is not
  // loaded for this.
  type.Property(
          "material", [](const Renderer& renderer) { return renderer.material_; }, &Renderer::SetSharedMaterial)
      .Field("color", &Renderer::color)
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const MaterialPtr& Renderer::SharedMaterial() const {
  // Loaded here and not in the constructor, where the derived class's `DefaultMaterial` could not
  // be called yet. Setting a null material brings the default back in the same way.
  if (!material_) material_ = Resources::Require<Material>(DefaultMaterial());
  return material_;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  material_ = std::move(material);
  // The new material may be in use elsewhere, so the next `OwnMaterial` has to copy again.
  ownsMaterial_ = false;
}

Material& Renderer::OwnMaterial() {
  // Copies through `SharedMaterial`, which makes sure that there is a material to copy.
  if (!ownsMaterial_) material_ = std::make_shared<Material>(*SharedMaterial());
  ownsMaterial_ = true;
  return *material_;
}

MeshDraw Renderer::DrawOf(const Mesh& mesh) const {
  // The draw points at the mesh, the material and this renderer's values, so they must stay alive
  // until the list has been drawn.
  return {.mesh = &mesh,
          .material = SharedMaterial().get(),
          .toWorld = Object().LocalToWorld(),
          .tint = color,
          .properties = &properties_,
          .sort = {sortingLayer, sortingOrder}};
}

TriangleBatch Renderer::BatchOf(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                                const DrawList& list) const {
  return {.vertices = vertices,
          .indices = indices,
          .material = SharedMaterial().get(),
          .sort = {sortingLayer, sortingOrder},
          .distance = list.DistanceTo(Object().Position()),
          .properties = properties_.Properties().empty() ? nullptr : &properties_};
}

bool Renderer::IsInView(const DrawList& list, const BoundingSphere& bounds) const {
  return list.Sees(bounds.Transformed(Object().LocalToWorld()), Object().layer);
}

}  // namespace engine
