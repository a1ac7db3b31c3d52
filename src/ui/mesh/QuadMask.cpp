/*
 * Builds eight vertices once, the view's corners and then the hole's, joined by a band of
 * triangles. Later calls move only the hole's four.
 */
#include "ui/mesh/QuadMask.h"

#include "engine/reflect/Type.h"

namespace barricade {
namespace {

constexpr size_t ViewVertices = 0;
constexpr size_t HoleVertices = 4;

}  // namespace

REGISTER_COMPONENT(QuadMask);

void QuadMask::Describe(Type<QuadMask>& type) {
  type.Field("Camera", &QuadMask::Camera)
      .Field("Material", &QuadMask::Material)
      .Field("UseCameraZ", &QuadMask::UseCameraZ);
}

void QuadMask::Set(Rect pixels) {
  // Set may come before the start; without a camera the mesh stays null and the hole is not
  // placed.
  OnStart();
  if (mesh) PlaceHole(pixels);
}

void QuadMask::UpdateMesh() {
  if (mesh) WriteCorners(HoleVertices, HoleCorners());
}

void QuadMask::OnStart() {
  if (mesh) return;
  if (!Viewer()) return Log::Error("camera not found");
  // Comes before measuring, because the corners are taken relative to the object's position.
  if (UseCameraZ) Object().SetLocalPosition({0, 0, Viewer()->nearClipPlane});
  const Corners view = MeasureView(Viewer()->nearClipPlane);
  ShowMesh(8, {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0})->SetSharedMaterial(Material);
  WriteCorners(ViewVertices, view);
  // With the hole as large as the view, the triangles have no area.
  WriteCorners(HoleVertices, view);
}

void QuadMask::WriteCorners(size_t first, const Corners& corners) {
  for (const Vec3& corner : corners) mesh->Edit().vertices[first++].position = corner;
}

}  // namespace barricade
