// The triangles of one widget, in the units of its rectangle, and the cuts that fills and masks make in them.
#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct WidgetVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color;
  // For glyphs only: the units between the values 0 and 1 of the distance field, and how far to grow the shape.
  Vec2 field{0, 0};
};

struct WidgetMesh {
  // Three for each triangle, in either winding.
  std::vector<WidgetVertex> vertices;

  void AddTriangle(const WidgetVertex& a, const WidgetVertex& b, const WidgetVertex& c);
  // Adds six vertices: bottom left, top left, top right, top right, bottom right, bottom left.
  void AddQuad(const Rect& area, const Rect& uv, Color color, Vec2 field = {0, 0});

  // Keeps what lies on the side of the line through `point` that `normal` points to.
  void ClipToHalfPlane(Vec2 point, Vec2 normal);
  void ClipToRect(const Rect& area);
  // Keeps the slice that starts at `fromAngle` and runs anticlockwise for `sweep`, both in radians.
  void ClipToSector(Vec2 center, float fromAngle, float sweep);

  Rect Bounds() const;
};

}  // namespace engine
