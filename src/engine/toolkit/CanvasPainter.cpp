/*
 * Merges the meshes of a canvas's widgets into batches of one texture, material and sort key, as
 * far as that leaves unchanged what is painted over what. Draw gets the batches from MakeBatches,
 * which takes the widgets in the order that PlaceWidgets gives them. The batches only point at
 * meshes cached in the graphics, so they are used up within the same Draw.
 */
#include "engine/toolkit/CanvasPainter.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/ScreenMesh.h"
#include "engine/toolkit/WidgetTree.h"

namespace engine {
namespace {

struct Batch {
  SortKey sort;
  const Texture* texture;
  const Material* material;
  std::vector<const ScreenMesh*> meshes;

  bool Overlaps(const ScreenMesh& other) const {
    return std::ranges::any_of(meshes, [&](const ScreenMesh* mesh) { return mesh->bounds.Overlaps(other.bounds); });
  }
};

// A mesh sinks past batches that it does not overlap, into the earliest that draws the way it does.
void AddToBatches(std::vector<Batch>& batches, Batch wanted, const ScreenMesh& mesh) {
  Batch* home = nullptr;
  // The match is tested before the overlap, since a mesh may join a batch that it overlaps: it is
  // appended, and so still drawn later. With batches of textures 1 and 2, a mesh of texture 1
  // joins the first only if it is clear of the second.
  for (auto batch = batches.rbegin(); batch != batches.rend() && batch->sort == wanted.sort; ++batch) {
    if (batch->texture == wanted.texture && batch->material == wanted.material) home = &*batch;
    if (batch->Overlaps(mesh)) break;
  }
  (home ? *home : batches.emplace_back(std::move(wanted))).meshes.push_back(&mesh);
}

std::vector<Batch> MakeBatches(const Canvas& root) {
  std::vector<Batch> batches;
  for (const auto& [widget, scope, mapping] : PlaceWidgets(root)) {
    auto* graphic = dynamic_cast<Graphic*>(widget);
    // Tested before OnScreen, so that a fully transparent graphic does not build its mesh.
    if (!graphic || scope.tint.a * graphic->Alpha() <= 0) continue;
    const ScreenMesh& mesh = graphic->OnScreen(mapping, scope);
    if (mesh.vertices.empty()) continue;
    const SortKey sort{scope.sortingLayer, scope.sortingOrder};
    AddToBatches(batches, {sort, graphic->MainTexture(), graphic->DrawingMaterial()}, mesh);
  }
  return batches;
}

}  // namespace

REGISTER_COMPONENT(CanvasPainter);

bool CanvasPainter::IsSeenBy(const Camera* camera) const {
  const Ref<Canvas> canvas = Object().Get<Canvas>();
  return canvas && canvas->IsActiveAndEnabled() && canvas->camera.Get() == camera && canvas->IsRoot();
}

void CanvasPainter::Draw(DrawList& list) {
  const Canvas& root = *Object().Get<Canvas>();
  // The meshes are in pixels; the inverse takes them back to the world.
  TriangleBatch triangles{.toWorld = glm::inverse(root.WorldToScreen()), .distance = root.planeDistance};
  for (const Batch& batch : MakeBatches(root)) {
    triangles.texture = batch.texture;
    triangles.material = batch.material;
    triangles.sort = batch.sort;
    for (const ScreenMesh* mesh : batch.meshes) {
      while (indices_.size() < mesh->vertices.size()) indices_.push_back(static_cast<uint32_t>(indices_.size()));
      triangles.vertices = mesh->vertices;
      triangles.indices = std::span(indices_).first(mesh->vertices.size());
      list.Add(triangles);
    }
  }
}

}  // namespace engine
