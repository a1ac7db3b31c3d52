// Lets the player choose a dungeon, and then stays over the battle as the clock of the run.
#pragma once

#include "model/Types.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class HeroIcon;
class SimpleScroller;

class DungeonsDialog : public SingleUiBehaviour<DungeonsDialog> {
 public:
  // In diamonds.
  static constexpr int BuyOneTimesCost = 50;

  static void Describe(Type<DungeonsDialog>& type);
  // Does nothing while it is open.
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnUIResume(bool /*fromCover*/) override { RefreshCurTeam(); }
  // A run ends with this view, whatever closes it.
  void OnUIClose() override;

  void OnItemClick(DungeonsType type);
  void OnChooseTeamClick();
  void OnAddChallengeCountClick();
  void OnChallengeBtnClick();
  void OnQuitBtnClick();

  // The floor being fought, and what it pays.
  void SetDropsInfo(DungeonsType type, int floor);
  void DungeonFailTween();

  DungeonsType CurType = DungeonsType::Coins;

 private:
  void OnCreate() override;
  void RefreshRemainTextLabel();
  void RefreshExtensionTimesLabel();
  void RefreshCurTeam();
  void SetFloorText();
  void SetDropsPreview(int index);
  Routine RunClock(int seconds);

  Ref<SimpleScroller> scroller;
  Ref<SceneObject> chooseObj;
  Ref<Text> floorLabel;
  Ref<Text> dungeonNameLabel;
  Ref<Text> dungeonNameLabel2;
  Ref<Image> mapBg;
  // One for each type, in their order.
  std::vector<Ref<SceneObject>> dropsObjs;
  Ref<Text> remainTextLabel;
  Ref<Text> extensionTimesLabel;
  std::vector<Ref<HeroIcon>> HeroIcons;
  Ref<Text> teamIndexLabel;

  Ref<SceneObject> playObj;
  Ref<Text> dungeonTimeText;
  Ref<Text> challengeFloorLabel;
  Ref<Image> dropsIcon;
  Ref<Text> dropCountLabel;
  Ref<SceneObject> timeUpObj;

  int _curTypeFloor = 0;
  bool inRun_ = false;
};

}  // namespace barricade
