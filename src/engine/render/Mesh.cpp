/*
 * Merges geometry under a transform and keeps a bounding sphere for culling. `Edit` marks the mesh
 * as changed, and `Bounds` compares that revision with the one it last measured, so the vertices
 * are walked again only after an edit.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Geometry::Append(const Geometry& other, const Mat4& transform, int firstBone) {
  // The indices of `other` count from its own first vertex. After 4 existing vertices, its index 2
  // becomes 6.
  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling. It
  // needs a transform that can be inverted, so no axis may be scaled to 0.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (MeshVertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normalTransform * vertex.normal);
    vertex.bone += static_cast<float>(firstBone);
    vertices.push_back(vertex);
  }
  // Remembers where the new indices start, so that a mirror reverses those alone: 0 1 2, 2 3 0
  // becomes 0 3 2, 2 1 0, the same triangles wound the other way.
  const size_t firstIndex = triangles.size();
  for (uint32_t index : other.triangles) triangles.push_back(first + index);
  // A mirror turns every triangle inside out.
  if (glm::determinant(transform) < 0) std::reverse(triangles.begin() + std::ptrdiff_t(firstIndex), triangles.end());
}

BoundingSphere BoundingSphere::Transformed(const Mat4& transform) const {
  // The longest axis decides, so under uneven scaling the sphere may be larger than needed but
  // does not cut into the mesh.
  const float scale =
      std::max({glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))});
  return {transform * Vec4(center, 1), radius * scale};
}

Geometry& Mesh::Edit() {
  MarkChanged();
  return geometry_;
}

const BoundingSphere& Mesh::Bounds() const {
  if (boundsRevision_ == Revision() || geometry_.vertices.empty()) return bounds_;
  Vec3 low = geometry_.vertices.front().position;
  Vec3 high = low;
  for (const MeshVertex& vertex : geometry_.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The sphere around the bounding box: corners (0, 0, 0) and (2, 2, 1) are 3 apart, which gives a
  // radius of 1.5.
  bounds_ = {(low + high) * 0.5f, glm::distance(low, high) * 0.5f};
  boundsRevision_ = Revision();
  return bounds_;
}

}  // namespace engine
