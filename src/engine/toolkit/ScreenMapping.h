// How the plane of one widget lies on the screen.
#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace engine {

struct ScreenMapping {
  static ScreenMapping Of(const SceneObject& object, const Mat4& worldToScreen);

  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  // Nothing when the widget is scaled flat.
  std::optional<Vec2> ToLocal(Vec2 pixel) const;
  Rect Bounds(const Rect& local) const;
  float PixelsPerUnit() const { return std::sqrt(std::abs(Determinant())); }
  float Determinant() const { return right.x * up.y - right.y * up.x; }
  bool operator==(const ScreenMapping&) const = default;

  Vec2 origin{0, 0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
};

// Of size 0 along an axis on which the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
