// Collects textured rectangles in the world, for one triangle batch.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

struct QuadList {
  std::vector<FlatVertex> vertices;
  std::vector<uint32_t> indices;

  // `right` and `up` reach from the centre to the middle of a side.
  void Add(const FlatVertex& center, Vec3 right, Vec3 up, const Rect& uv) {
    for (uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      FlatVertex& vertex = vertices.emplace_back(center);
      vertex.position += right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1);
      vertex.uv = uv.min + uv.size * corner;
    }
  }
};

}  // namespace engine
