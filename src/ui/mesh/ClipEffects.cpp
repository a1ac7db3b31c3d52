/*
 * Both modifiers work on a quad of six vertices, two triangles that share a diagonal. One shifts
 * the vertices in place; the other clears them and builds a six-sided outline from two opposite
 * corners. A mesh with another vertex count is left as it was, and an error is logged.
 */
#include "ui/mesh/ClipEffects.h"

#include "engine/reflect/Type.h"

namespace barricade {
namespace {

bool RequireQuad(const WidgetMesh& mesh) {
  if (mesh.vertices.size() != 6) Log::Error("这个组件只能用在simple的image上");
  return mesh.vertices.size() == 6;
}

}  // namespace

REGISTER_COMPONENT(ClipImageByMoveVert);
REGISTER_COMPONENT(SoulStoneClipEffect);

void ClipImageByMoveVert::Describe(Type<ClipImageByMoveVert>& type) {
  type.Field("LT", &ClipImageByMoveVert::LT)
      .Field("LB", &ClipImageByMoveVert::LB)
      .Field("RT", &ClipImageByMoveVert::RT)
      .Field("RB", &ClipImageByMoveVert::RB);
}

void ClipImageByMoveVert::ModifyMesh(WidgetMesh& mesh) {
  if (!RequireQuad(mesh)) return;
  // In vertex order: LB and RT lie on the shared diagonal, so they come twice.
  const Vec2 offsets[] = {LB, LT, RT, RT, RB, LB};
  for (size_t i = 0; i < std::size(offsets); ++i) mesh.vertices[i].position += offsets[i];
}

void SoulStoneClipEffect::ModifyMesh(WidgetMesh& mesh) {
  if (!RequireQuad(mesh)) return;
  // Copies, because the mesh is cleared before `at` reads them.
  const WidgetVertex low = mesh.vertices[0];
  const WidgetVertex high = mesh.vertices[2];
  const auto at = [&](float x, float y) -> WidgetVertex {
    return {glm::mix(low.position, high.position, Vec2(x, y)), glm::mix(low.uv, high.uv, Vec2(x, y)), low.color};
  };
  // Fractions of the quad's sides: the cuts run from (0, 0.25) to (0.25, 0) and from (0.75, 1) to
  // (1, 0.75).
  constexpr float Near = 0.25f;
  constexpr float Far = 0.75f;
  mesh.vertices.clear();
  mesh.AddTriangle(at(0, Near), at(0, 1), at(Far, 1));
  mesh.AddTriangle(at(Far, 1), at(Near, 0), at(0, Near));
  mesh.AddTriangle(at(Far, 1), at(1, Far), at(1, 0));
  mesh.AddTriangle(at(1, 0), at(Near, 0), at(Far, 1));
}

}  // namespace barricade
