/*
 * Maps a widget's plane to pixels and back, and finds boxes and overlaps on the screen.
 */
#include "engine/toolkit/ScreenMapping.h"

namespace engine {

ScreenMapping ScreenMapping::Of(const SceneObject& object, const Mat4& worldToScreen) {
  const Mat4& toWorld = object.LocalToWorld();
  return {worldToScreen * toWorld[3], worldToScreen * toWorld[0], worldToScreen * toWorld[1]};
}

std::optional<Vec2> ScreenMapping::ToLocal(Vec2 pixel) const {
  if (Determinant() == 0) return std::nullopt;
  return glm::inverse(glm::mat2(right, up)) * (pixel - origin);
}

Rect ScreenMapping::Bounds(const Rect& local) const {
  // Adding the absolute extents of both edges covers a turned widget: 100 by 40, turned by 90
  // degrees, gives 40 by 100.
  const Vec2 size = glm::abs(right * local.size.x) + glm::abs(up * local.size.y);
  return {ToScreen(local.Center()) - size / 2.0f, size};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

}  // namespace engine
