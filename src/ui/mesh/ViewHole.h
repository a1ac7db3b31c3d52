// The base of the meshes that cover a camera's view but for a rectangular hole. They only draw, and take no clicks.
#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace barricade {

// Its object must not be turned or scaled in the world.
class ViewHole : public Component {
 public:
  // Bottom left, top left, top right, bottom right.
  using Corners = std::array<Vec3, 4>;

  // Of the camera's view at that distance; in the space of `relativeTo` if there is one.
  static Corners GetWorldCorners(const Camera& cam, float depth, const SceneObject* relativeTo = nullptr);

  // Both take pixels. Nothing is clamped: an empty hole covers the whole view.
  virtual void Set(Rect pixels) = 0;
  void SetByWorld(Vec3 worldPos, Vec2 wh);
  // Applies `rect`.
  virtual void UpdateMesh() = 0;

  // The hole, in world units from the centre of the view.
  Rect rect;

 protected:
  virtual Ref<Camera> Viewer() const = 0;

  // Takes the size of the view at that distance, and answers its corners around this object.
  Corners MeasureView(float depth);
  void PlaceHole(Rect pixels);
  Corners HoleCorners() const;
  // Gives the object's renderer, added if need be, a new mesh.
  Ref<MeshRenderer> ShowMesh(size_t vertexCount, std::vector<uint32_t> triangles);

  MeshPtr mesh;

 private:
  Vec2 cornerScreen{0, 0};
  // Pixels in a world unit.
  float screenRate = 1;
};

}  // namespace barricade
