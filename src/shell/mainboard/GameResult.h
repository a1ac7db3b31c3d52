// The banners that cross the main board when a level ends. The lose banner leads on to the rebirth dialog.
#pragma once

#include "battle/Ports.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

namespace barricade {

class GameResult : public Component {
 public:
  static void Describe(Type<GameResult>& type);

  // Cuts short the banner that is running.
  void Show(ShowType type);

 private:
  Sequence SlideStrips(Ref<SceneObject> background, Ref<SceneObject> text);
  Sequence PulsePass();
  void ResetPass();
  void ShowPanel(std::optional<ShowType> type);
  void Finish();

  // The parent of each background is its banner's panel.
  Ref<SceneObject> winBgObj;
  Ref<SceneObject> winTextObj;
  Ref<SceneObject> loseBgObj;
  Ref<SceneObject> loseTextObj;
  Ref<Graphic> passBg;
  Ref<SceneObject> passTextObj;
  Sequence _tw;
  ShowType showType = ShowType::Win;
};

}  // namespace barricade
