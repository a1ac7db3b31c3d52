// The frame around the battlefield, from which every feature screen opens: the base page of the menu layer.
#pragma once

#include <memory>
#include <vector>

#include "ui/stack/UIBehaviour.h"

namespace barricade {

class GameResult;
class UIGroup;

class MainBoard : public SingleUiBehaviour<MainBoard> {
 public:
  static void Describe(Type<MainBoard>& type);
  static void Show();
  // The group that `Show` opened.
  static std::shared_ptr<UIGroup> Group();
  // Closes every view above the board.
  static void BackToBoard();

  void OnUIShow(const Arguments& args) override;

  void CheckTeamRedPoint();
  void CheckPackageRedPoint();
  // `show` forces the badge on until the next check.
  void CheckResearchRedPoint(bool show);
  // Swaps the skill bar for the guide's single button.
  void ChangeGuideSkill(bool show);
  void ShowDeadTip(bool isShow);
  void HideLevelObjs(bool hide);

  // The buttons.
  void ShowSignDialog();
  void ShowSettingDialog();
  void ShowLuckySpinDialog();
  void ShowTaskDialog();
  void ShowLevelDialog();
  void ShowShopDialog();
  void OnPackageClick();
  void OnEquipClick();
  void OnRebirthBtnClick();
  void OnTeamClick();
  void OnResearchClick();
  void OnBreakThroughClick();
  void OnExploreClick();
  void OnDoubleAttackClick();
  void DiamondClick();
  void OnGuideSkillClick();

  // The buttons that pointers point at; each one's position is its centre.
  Ref<SceneObject> doubleAttack;
  Ref<SceneObject> world;
  Ref<SceneObject> crossBtn;
  Ref<barricade::GameResult> GameResult;

 private:
  Ref<SceneObject> skillBtn;
  Ref<SceneObject> guideSkillBtn;
  Ref<SceneObject> shopRedPoint;
  Ref<SceneObject> teamReaPoint;
  Ref<SceneObject> packageRedPoint;
  Ref<SceneObject> deadTipObj;
  // Hidden while the dungeon screen is up.
  std::vector<Ref<SceneObject>> levelObjs;
};

}  // namespace barricade
