/*
 * Gathers the renderers below a root that can be merged, groups those that draw with the same
 * state, and cuts each group's geometry into squares of ground. Each square with triangles becomes
 * a child of the root with a mesh of its own, and the renderers it was made from are switched off.
 * Placement and tint are written into the vertices, so renderers that differ in these alone still
 * share a group.
 */
#include "engine/render/StaticBatch.h"

#include <tuple>

#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float PatchSize = 16;

// The sample is the first renderer of the group, and lends its material, layer and sorting to the
// merged ones. A map keeps its patches at fixed addresses as it grows, which AddToPatches relies
// on when it compares pointers.
struct Batch {
  Ref<MeshRenderer> sample;
  std::map<std::pair<int, int>, Geometry> patches;
};

// Properties set on a single renderer would be lost in a merged one, so such a renderer stays as
// it is.
bool CanBeBatched(const MeshRenderer& renderer) {
  return renderer.Enabled() && renderer.isStatic && renderer.mesh && renderer.GetPropertyBlock().Properties().empty() &&
         renderer.SharedMaterial()->shader->Blend() == BlendMode::Off;
}

bool DrawAlike(const MeshRenderer& a, const MeshRenderer& b) {
  return a.SharedMaterial() == b.SharedMaterial() && a.Object().layer == b.Object().layer &&
         a.sortingLayer == b.sortingLayer && a.sortingOrder == b.sortingOrder;
}

// Each triangle goes to the patch of its first corner. The triangles of one face share that corner, and so stay
// together with the vertices that they share.
void AddToPatches(Batch& batch, const Geometry& geometry, Color tint) {
  // For each source vertex, the patch it was last copied to and its index there. A vertex used by
  // two patches is copied into both.
  std::vector<std::pair<const Geometry*, uint32_t>> copies(geometry.vertices.size());
  for (size_t first = 0; first + 2 < geometry.triangles.size(); first += 3) {
    const Vec3 corner = geometry.vertices[geometry.triangles[first]].position / PatchSize;
    // Rounding centres the patches on multiples of 16: x = 7 falls in patch 0, x = 20 (1.25) in
    // patch 1.
    Geometry& patch = batch.patches[{RoundToInt(corner.x), RoundToInt(corner.z)}];
    for (uint32_t index : std::span(geometry.triangles).subspan(first, 3)) {
      if (copies[index].first != &patch) {
        // The size is taken before the vertex is added, and so is the new vertex's index.
        copies[index] = {&patch, patch.vertices.size()};
        MeshVertex& copy = patch.vertices.emplace_back(geometry.vertices[index]);
        copy.color = copy.color * tint;
      }
      patch.triangles.push_back(copies[index].second);
    }
  }
}

void AddRenderer(SceneObject& root, const MeshRenderer& sample, Geometry geometry) {
  const Ref<SceneObject> object = SceneObject::Create("StaticBatch", root);
  object->layer = sample.Object().layer;
  const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>();
  renderer->mesh = std::make_shared<Mesh>(std::move(geometry));
  renderer->SetSharedMaterial(sample.SharedMaterial());
  renderer->sortingLayer = sample.sortingLayer;
  renderer->sortingOrder = sample.sortingOrder;
}

}  // namespace

void CombineStaticMeshes(SceneObject& root) {
  // The merged objects are children of the root, so their vertices must be in its space.
  const Mat4 worldToRoot = glm::inverse(root.LocalToWorld());
  std::vector<Batch> batches;
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (!CanBeBatched(*renderer)) continue;
    auto batch = std::ranges::find_if(batches, [&](const Batch& other) { return DrawAlike(*other.sample, *renderer); });
    // The insertion may move the batches, so the iterator is taken anew from it.
    if (batch == batches.end()) batch = batches.insert(batch, {renderer});
    Geometry placed;
    placed.Append(renderer->mesh->Shape(), worldToRoot * renderer->Object().LocalToWorld());
    AddToPatches(*batch, placed, renderer->color);
    // Otherwise the mesh would be drawn twice.
    renderer->SetEnabled(false);
  }
  for (Batch& batch : batches) {
    for (auto& [place, geometry] : batch.patches) AddRenderer(root, *batch.sample, std::move(geometry));
  }
}

}  // namespace engine
