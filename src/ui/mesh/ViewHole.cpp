/*
 * Converts a camera's view and a rectangle in pixels into corners around the object. MeasureView
 * must run before PlaceHole, because it records the view's size and the scale that PlaceHole
 * converts with. PlaceHole stores the result in `rect` and calls UpdateMesh, where HoleCorners
 * turns it back into corners.
 */
#include "ui/mesh/ViewHole.h"

namespace barricade {
namespace {

ViewHole::Corners CornersOf(const Rect& area, float z) {
  return {Vec3(area.min, z), Vec3(area.min.x, area.Max().y, z), Vec3(area.Max(), z), Vec3(area.Max().x, area.min.y, z)};
}

}  // namespace

ViewHole::Corners ViewHole::GetWorldCorners(const Camera& cam, float depth, const SceneObject* relativeTo) {
  Corners corners = CornersOf({{0, 0}, {1, 1}}, depth);
  for (Vec3& corner : corners) {
    corner = cam.ViewportToWorldPoint(corner);
    if (relativeTo) corner = relativeTo->InverseTransformPoint(corner);
  }
  return corners;
}

void ViewHole::SetByWorld(Vec3 worldPos, Vec2 wh) {
  // Without a camera the rectangle is centred on pixel (0, 0).
  const Vec2 center = Viewer() ? Vec2(Viewer()->WorldToScreenPoint(worldPos)) : Vec2(0);
  Set({center - wh * 0.5f, wh});
}

ViewHole::Corners ViewHole::MeasureView(float depth) {
  Corners corners = GetWorldCorners(*Viewer(), depth);
  // Only the position is subtracted, which is why the object must not be turned or scaled.
  for (Vec3& corner : corners) corner = Vec3(Vec2(corner - Object().Position()), 0);
  cornerScreen = {glm::distance(corners[1], corners[2]), glm::distance(corners[0], corners[1])};
  screenRate = Viewer()->PixelRect().size.x / cornerScreen.x;
  return corners;
}

void ViewHole::PlaceHole(Rect pixels) {
  const Vec2 inViewport = Viewer()->ScreenToViewportPoint(Vec3(pixels.min, 0));
  // If 1920 pixels show 19.2 units, screenRate is 100: a hole starting at viewport x 0.75 begins
  // at 4.8, and 200 pixels become 2 units.
  rect = {(inViewport - 0.5f) * cornerScreen, pixels.size / screenRate};
  UpdateMesh();
}

ViewHole::Corners ViewHole::HoleCorners() const { return CornersOf(rect, 0); }

Ref<MeshRenderer> ViewHole::ShowMesh(size_t vertexCount, std::vector<uint32_t> triangles) {
  mesh = std::make_shared<Mesh>(Geometry{std::vector<MeshVertex>(vertexCount), std::move(triangles)});
  Ref<MeshRenderer> renderer = Object().GetOrAdd<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->isStatic = false;
  return renderer;
}

}  // namespace barricade
