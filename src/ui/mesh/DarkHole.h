// The guide's dimmed screen, with a hole over what the guide points at. It goes on a child of the UI camera and makes
// its own mesh; the renderer gives the tint and the order:
//
//   <Object name="DarkHole" active="false">
//     <MeshRenderer material="UI/Default" color="black" sortingOrder="990"/>
//     <DarkHole cam="#.." Alpha="0.6"/>
//   </Object>
#pragma once

#include "core/util/Singleton.h"
#include "ui/mesh/ViewHole.h"

namespace barricade {

class DarkHole : public Singleton<DarkHole, ViewHole> {
 public:
  static void Describe(Type<DarkHole>& type);

  // Measures the view anew each time, so it follows a change of the screen.
  void Set(Rect pixels) override;
  void UpdateMesh() override;

  float Alpha = 0.5f;
  Ref<Camera> cam;

 private:
  void OnStart() override { Measure(); }
  Ref<Camera> Viewer() const override { return cam; }
  bool Measure();
};

}  // namespace barricade
