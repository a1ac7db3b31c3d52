// Plays a breakthrough: the squad walks into a black hole, and the skipped levels and their coins are counted up.
#pragma once

#include "core/Prelude.h"
#include "engine/text/BigInt.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class CrossAwardDialog : public UIBehaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<CrossAwardDialog>& type);
  // However the view closes, it calls `onDone` and pays the coins.
  static void Show(int startLevel, int endLevel, Action onDone);

  void OnUIShowArgs(int start, int end, const Action& done);
  void OnUIClose() override;

 private:
  // For a save in the middle of the show, which would hold the price and nothing for it.
  void PayAtOnce();
  void SceneTween();
  void DialogTween();
  void ShowDialog();
  Routine CountUp();
  void ShowLevel(int level);

  Ref<Text> coinText;
  Ref<Text> levelText;
  Ref<Text> targetLevelText;
  Ref<SceneObject> contentObj;
  Ref<SceneObject> tweenObj;
  Ref<SceneObject> darkHole;
  int startLevel = 0;
  int endLevel = 0;
  BigInt addCoin;
  Action onDone;
  bool paid_ = false;
};

}  // namespace barricade
