// A frame, drawn with any material, that covers the view as it was at the start. Until a hole is set it draws nothing.
#pragma once

#include "ui/mesh/ViewHole.h"

namespace barricade {

class QuadMask : public ViewHole {
 public:
  static void Describe(Type<QuadMask>& type);

  void Set(Rect pixels) override;
  void UpdateMesh() override;

  // By default the one on the same object.
  Ref<engine::Camera> Camera;
  MaterialPtr Material;
  // Moves the object, a child of the camera, onto the near plane.
  bool UseCameraZ = true;

 private:
  void OnStart() override;
  Ref<engine::Camera> Viewer() const override { return Camera ? Camera : Object().Get<engine::Camera>(); }
  void WriteCorners(size_t first, const Corners& corners);
};

}  // namespace barricade
