// Dims the screen under all of the guide's views for as long as it lives, without catching the pointer.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class PlotAlphaBg : public Component {
 public:
  static void Describe(Type<PlotAlphaBg>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // Lighter than behind a dialog: the guide talks about the battle.
  float alpha = 0.35f;
  Ref<SceneObject> _bg;
};

}  // namespace barricade
