#include "engine/toolkit/ScreenMesh.h"

namespace engine {
namespace {

// The factor and the term that turn a value of a glyph's distance field into coverage, across one pixel.
Vec4 CoverageRamp(Vec2 fieldInPixels) {
  const float span = fieldInPixels.x;
  // Growing any further would reach the end of the field and show the glyph's box.
  const float growth = std::min(fieldInPixels.y, span / 2 - 0.5f);
  return {span, growth + 0.5f - span / 2, 0, 0};
}

}  // namespace

// Masks cut the triangles themselves, so that masked and unmasked widgets can share a draw call.
ScreenMesh::ScreenMesh(WidgetMesh mesh, const ScreenMapping& mapping, Color tint, const Rect& clip)
    : mapping(mapping), tint(tint), clip(clip) {
  for (WidgetVertex& vertex : mesh.vertices) vertex.position = mapping.ToScreen(vertex.position);
  if (!mesh.Bounds().Overlaps(clip)) return;
  mesh.ClipToRect(clip);
  bounds = mesh.Bounds();
  const float scale = mapping.PixelsPerUnit();
  vertices.reserve(mesh.vertices.size());
  for (const WidgetVertex& vertex : mesh.vertices) {
    vertices.push_back({{vertex.position, 0}, vertex.color * tint, vertex.uv, CoverageRamp(vertex.field * scale)});
  }
}

}  // namespace engine
