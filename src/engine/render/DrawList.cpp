/*
 * Gathers what one camera draws into a list of items and hands it out sorted. Begin comes first
 * for each camera, since it empties the list and sets the matrix, line of sight and planes that
 * the culling and the mesh distances use. Triangles of batches are copied into shared arrays,
 * while meshes, materials and textures stay plain pointers.
 */
#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float OverlayDepth = 10000;

// Opaque things are grouped so that they merge; the others must blend in order.
bool DrawsBefore(const DrawList::Item* a, const DrawList::Item* b) {
  const bool aBlends = a->material->shader->Blend() != BlendMode::Off;
  const bool bBlends = b->material->shader->Blend() != BlendMode::Off;
  if (aBlends != bBlends) return bBlends;
  if (a->sort != b->sort) return a->sort < b->sort;
  // Blending items go far to near; opaque ones go by group, which puts equal mesh and material
  // side by side.
  return aBlends ? a->distance > b->distance : a->group < b->group;
}

}  // namespace

void DrawList::Begin(const Camera* camera) {
  camera_ = camera;
  items_.clear();
  groups_.clear();
  vertices_.clear();
  indices_.clear();
  viewRotation_ = camera ? camera->Object().Rotation() : NoRotation;
  if (camera) {
    viewProjection_ = camera->ProjectionMatrix() * camera->ViewMatrix();
    sight_ = {camera->Object().Position(), camera->Object().Forward()};
  } else {
    viewProjection_ = glm::orthoLH(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -OverlayDepth, OverlayDepth);
    sight_ = {};
  }
  for (int i = 0; i < 6; ++i) {
    // Two planes for each axis, from the clip rule -w <= x <= w: w + x, then w - x, both positive
    // inside.
    const Vec4 plane = glm::row(viewProjection_, 3) + glm::row(viewProjection_, i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
    // With a normal of length 1, the dot product in Sees is a distance that can be compared with a
    // radius.
    planes_[i] = plane / glm::length(Vec3(plane));
  }
}

float DrawList::DistanceTo(Vec3 point) const { return glm::dot(point - sight_.origin, sight_.direction); }

bool DrawList::Sees(const BoundingSphere& bounds, int layer) const {
  const float cullDistance = camera_ ? camera_->layerCullDistances.at(layer) : 0;
  // Measures to the sphere's nearest point: with a cull distance of 50, a centre at 52 and a
  // radius of 3 stay visible, at 49.
  if (cullDistance > 0 && DistanceTo(bounds.center) - bounds.radius > cullDistance) return false;
  const Vec4 center(bounds.center, 1);
  return std::ranges::all_of(planes_, [&](const Vec4& plane) { return glm::dot(plane, center) >= -bounds.radius; });
}

void DrawList::Add(const TriangleBatch& batch) {
  if (batch.indices.empty()) return;
  if (!flatMaterial_) flatMaterial_ = Resources::Require<Material>("UI/Default");
  items_.push_back({.material = batch.material ? batch.material : flatMaterial_.get(),
                    .sort = batch.sort,
                    .distance = batch.distance,
                    .toWorld = batch.toWorld,
                    .properties = batch.properties,
                    .texture = batch.texture,
                    .clip = batch.clip,
                    .firstIndex = indices_.size(),
                    .indexCount = batch.indices.size()});
  // Each batch counts its indices from 0, so they are shifted past the vertices already here:
  // after 4 vertices, 0, 1, 2 become 4, 5, 6. Taken before the insert, which changes the size.
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
  for (uint32_t index : batch.indices) indices_.push_back(firstVertex + index);
}

void DrawList::Add(const MeshDraw& draw) {
  if (draw.mesh->Shape().triangles.empty()) return;
  // The distance is that of the transform's origin, not of the mesh's centre. A new pair of mesh
  // and material gets the next group number, and a known pair keeps its own.
  items_.push_back({.material = draw.material,
                    .sort = draw.sort,
                    .distance = DistanceTo(draw.toWorld[3]),
                    .toWorld = draw.toWorld,
                    .properties = draw.properties,
                    .mesh = draw.mesh,
                    .group = groups_.try_emplace({draw.mesh, draw.material}, groups_.size()).first->second,
                    .tint = draw.tint,
                    .meshValues = draw.meshValues,
                    .age = draw.age,
                    .bones = draw.bones});
}

// The pointers lead into the list itself, so they hold only until the next Add or Begin.
std::vector<const DrawList::Item*> DrawList::InDrawingOrder() const {
  std::vector<const Item*> order;
  order.reserve(items_.size());
  for (const Item& item : items_) order.push_back(&item);
  std::ranges::stable_sort(order, DrawsBefore);
  return order;
}

}  // namespace engine
