// Where content sits in a box that is larger than it.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

NAMED_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 AlignmentPoint(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.0f;
}

// `area` less the insets left, bottom, right and top.
inline Rect Inset(const Rect& area, Vec4 insets) {
  return {area.min + Vec2(insets.x, insets.y), area.size - Vec2(insets.x + insets.z, insets.y + insets.w)};
}

}  // namespace engine
