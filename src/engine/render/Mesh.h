// Triangles in an object's own space. Their front is the side from which they run clockwise.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DeviceAsset.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Color color;
  Vec2 uv{0, 0};
  float bone = 0;  // the one bone that carries it; `position` and `normal` are then in that bone's space
  float glow = 0;  // 1 shows the colour as it is, whatever the light
};

struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> triangles;  // three indices each

  // Adds the triangles of `other`, placed by `transform` (which may mirror), with `firstBone` added to its bones.
  void Append(const Geometry& other, const Mat4& transform = Mat4(1), int firstBone = 0);
};

struct BoundingSphere {
  Vec3 center{0, 0, 0};
  float radius = 0;

  BoundingSphere Transformed(const Mat4& transform) const;
};

class Mesh : public DeviceAsset {
 public:
  explicit Mesh(Geometry geometry = {}) : geometry_(std::move(geometry)) {}

  const Geometry& Shape() const { return geometry_; }
  // Call it anew for each change: it is what has the mesh uploaded again.
  Geometry& Edit();
  const BoundingSphere& Bounds() const;

 private:
  Geometry geometry_;
  mutable BoundingSphere bounds_;
  mutable uint32_t boundsRevision_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
