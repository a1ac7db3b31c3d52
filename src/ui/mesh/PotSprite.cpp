/*
 * Builds a mesh and a material at the start, then rewrites the vertices, shader and texture from
 * the public fields in every late update. Code that changes a field therefore has nothing to call.
 */
#include "ui/mesh/PotSprite.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(PotSprite);

void PotSprite::Describe(Type<PotSprite>& type) {
  type.Field("Texture", &PotSprite::Texture)
      .Field("Color", &PotSprite::Color)
      .Field("Size", &PotSprite::Size)
      .Field("Transparent", &PotSprite::Transparent);
}

void PotSprite::OnStart() {
  _material = std::make_shared<Material>(WantedShader());
  // Only the indices are fixed here; they refer to the four vertices that OnLateUpdate pushes, in
  // that order.
  mesh = std::make_shared<Mesh>(Geometry{{}, {0, 1, 2, 2, 3, 0}});
  const Ref<MeshRenderer> renderer = Object().GetOrAdd<MeshRenderer>();
  renderer->SetSharedMaterial(_material);
  renderer->mesh = mesh;
  renderer->isStatic = false;
  // Fills the mesh at once, as it has indices but no vertices yet.
  OnLateUpdate();
}

void PotSprite::OnLateUpdate() {
  std::vector<MeshVertex>& vertices = mesh->Edit().vertices;
  vertices.clear();
  // Centred on the object: a Size of 200 by 100 spans -1 to 1 across and -0.5 to 0.5 upwards.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
    vertices.push_back({.position = Vec3((uv - 0.5f) * Size / PixelsPerUnit, 0), .color = Color, .uv = uv});
  _material->shader = WantedShader();
  _material->SetMainTexture(Texture);
}

ShaderPtr PotSprite::WantedShader() const {
  return Resources::Require<Shader>(Transparent ? "Unlit/Sprite/Transparent" : "Unlit/Sprite/Opaque");
}

}  // namespace barricade
