// Sends the battle back to half its level for stones, and shows how far the player has come on this map.
#pragma once

#include "core/Prelude.h"
#include "model/economy/CommonService.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class RebirthLevelPoint;

class RebirthDialog : public SingleUiBehaviour<RebirthDialog> {
 public:
  static constexpr int OneStarNeedLevel = CommonService::OneStarLevel;
  static constexpr int OneMapLevel = 1000;
  // A rebirth needs a level above this.
  static constexpr int rebirthMinLevel = 1;
  static constexpr const char* VIDEO_Toggle = "VIDEO_Toggle";

  static void Describe(Type<RebirthDialog>& type);
  // Does nothing while it is open.
  static void Show();

  void OnUIShow(const Arguments& args) override;

  void OnRebirthClick();
  void OnVideoToggleClick();
  void OnCloseBtnClick() { CloseThis(); }
  void OnBoxClick();

 private:
  void OnCreate() override;
  void OnMaxLevelChanged() { RefreshUIByMaxLevel(); }
  void OnChallengeLevelChanged();
  void RefreshUIByMaxLevel();
  void RefreshUIStones();
  void RefreshLevelPoints();
  void GiveStone();

  Ref<Text> stoneLabel;
  Ref<Text> starLabel;
  Ref<Text> hpDesLabel;
  Ref<Text> attackDesLabel;
  Ref<Text> adTipText;
  Ref<Text> boxCountText;
  Ref<SceneObject> toggleMark;
  Ref<SceneObject> content;
  // Takes the content's place during the rebirth.
  Ref<SceneObject> effect;
  std::vector<Ref<RebirthLevelPoint>> LevelPoints;
  // The percent that a video adds.
  float _adRate = 0;
  int stoneCount = 0;
  bool isVideoToggleOn = false;
};

}  // namespace barricade
