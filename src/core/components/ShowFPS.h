// Shows the frame rate over everything else, in red when it is low.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

class ShowFPS : public Component {
 public:
  static void Describe(Type<ShowFPS>& type);

  // On a screen 640 pixels high.
  int fontSize = 16;
  float updateInterval = 0.1f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Draw();

  double lastInterval = 0;
  int frames = 0;
  float fps = 0;
  Ref<SceneObject> overlay_;
  Ref<Text> label_;
};

}  // namespace barricade
