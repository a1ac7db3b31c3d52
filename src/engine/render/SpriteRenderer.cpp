/*
 * Builds a single quad from the sprite's size and the object's placement at each draw, and adds it
 * to the draw list with the sprite's texture. Nothing is kept between draws.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/QuadList.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .Field("billboard", &SpriteRenderer::billboard);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  // Half the size in units: 200 pixels at 100 a unit give 1 to each side of the centre.
  const Vec2 half = sprite->Size() / (2 * pixelsPerUnit);
  if (!IsInView(list, {.radius = glm::length(half)})) return;

  const Quat facing = billboard ? list.ViewRotation() : Object().Rotation();
  // The object's scale is applied here, to billboards too; only their rotation comes from the
  // view.
  const Vec2 extent = half * Vec2(Object().WorldScale());
  QuadList quad;
  quad.Add({.position = Object().Position(), .color = color}, facing * Vec3(extent.x, 0, 0),
           facing * Vec3(0, extent.y, 0), sprite->Uv());
  TriangleBatch batch = BatchOf(quad.vertices, quad.indices, list);
  batch.texture = sprite->texture.get();
  list.Add(batch);
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
