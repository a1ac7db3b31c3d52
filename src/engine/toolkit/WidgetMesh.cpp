/*
 * Builds a plain list of triangles and cuts it along straight lines. ClipToHalfPlane does the
 * cutting, and the rectangle and the sector are made of several such cuts. Each cut replaces the
 * vertex list, so references into it do not survive.
 */
#include "engine/toolkit/WidgetMesh.h"

#include <array>
#include <utility>

namespace engine {
namespace {

WidgetVertex Between(const WidgetVertex& a, const WidgetVertex& b, float t) {
  // The field is copied, not blended, as AddQuad gives all corners the same one.
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.field};
}

Vec2 LeftOf(float angle) { return {-std::sin(angle), std::cos(angle)}; }

}  // namespace

void WidgetMesh::AddTriangle(const WidgetVertex& a, const WidgetVertex& b, const WidgetVertex& c) {
  vertices.insert(vertices.end(), {a, b, c});
}

void WidgetMesh::AddQuad(const Rect& area, const Rect& uv, Color color, Vec2 field) {
  const auto corner = [&](Vec2 at) {
    return WidgetVertex{area.min + area.size * at, uv.min + uv.size * at, color, field};
  };
  const WidgetVertex bottomLeft = corner({0, 0});
  const WidgetVertex topRight = corner({1, 1});
  AddTriangle(bottomLeft, corner({0, 1}), topRight);
  AddTriangle(topRight, corner({1, 0}), bottomLeft);
}

void WidgetMesh::ClipToHalfPlane(Vec2 point, Vec2 normal) {
  const std::vector<WidgetVertex> whole = std::exchange(vertices, {});
  vertices.reserve(whole.size());
  for (size_t first = 0; first + 2 < whole.size(); first += 3) {
    // A line crosses at most two sides of a triangle, so at most four corners remain: with two
    // corners inside, those two and two crossings, which make two triangles.
    std::array<WidgetVertex, 4> kept;
    size_t count = 0;
    for (size_t side = 0; side < 3; ++side) {
      const WidgetVertex& from = whole[first + side];
      const WidgetVertex& to = whole[first + (side + 1) % 3];
      const float fromDepth = glm::dot(from.position - point, normal);
      const float toDepth = glm::dot(to.position - point, normal);
      if (fromDepth > 0) kept[count++] = from;
      // Depths of 3 and -1 put the crossing at 3 / 4 of the side. One depth is above 0 and the
      // other is not, so the divisor is never 0.
      if ((fromDepth > 0) != (toDepth > 0)) kept[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    for (size_t i = 2; i < count; ++i) AddTriangle(kept[0], kept[i - 1], kept[i]);
  }
}

void WidgetMesh::ClipToRect(const Rect& area) {
  // Measured once, since cutting never makes the mesh larger. Sides that the mesh does not cross
  // cost nothing.
  const Rect bounds = Bounds();
  for (int axis = 0; axis < 2; ++axis) {
    Vec2 inwards{0, 0};
    inwards[axis] = 1;
    if (bounds.min[axis] < area.min[axis]) ClipToHalfPlane(area.min, inwards);
    if (bounds.Max()[axis] > area.Max()[axis]) ClipToHalfPlane(area.Max(), -inwards);
  }
}

void WidgetMesh::ClipToSector(Vec2 center, float fromAngle, float sweep) {
  // Two lines can only bound a slice of up to half a turn, so the slice is cut as two halves.
  const WidgetMesh whole{std::exchange(vertices, {})};
  // A sweep of 270 degrees from 0 is cut from 0 to 135 and from 135 to 270. Each half starts from
  // the whole mesh, and the second cut is negated to keep what lies clockwise of the end.
  for (const float start : {fromAngle, fromAngle + sweep / 2}) {
    WidgetMesh half = whole;
    half.ClipToHalfPlane(center, LeftOf(start));
    half.ClipToHalfPlane(center, -LeftOf(start + sweep / 2));
    vertices.insert(vertices.end(), half.vertices.begin(), half.vertices.end());
  }
}

Rect WidgetMesh::Bounds() const {
  if (vertices.empty()) return {};
  Vec2 low = vertices.front().position;
  Vec2 high = low;
  for (const WidgetVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high - low};
}

}  // namespace engine
