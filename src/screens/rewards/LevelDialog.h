// The player level, which rises every ten levels, and the diamonds that each one pays.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace barricade {

class LevelDialog : public UIBehaviour {
 public:
  static constexpr int RewardNum = 10;

  static void Describe(Type<LevelDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnUIClose() override;

  void ReceiveClick();

 private:
  void SetPlayerLevel();
  void SetProgress();
  void SetRewardLevel();

  Ref<Text> levelText;
  Ref<Text> nextChallengeLevelText;
  Ref<Text> rewardLevelText;
  Ref<Text> rewardNumText;
  Ref<Button> getButton;
  Ref<Image> progress;
  // Turned about the middle of the ring.
  Ref<SceneObject> point;
};

}  // namespace barricade
