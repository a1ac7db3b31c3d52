// One place in the team dialog: locked, empty, or held by a hero that can be upgraded, revived and changed.
#pragma once

#include <string>

#include "engine/toolkit/Image.h"
#include "model/heroes/TeamPlaceInfo.h"

namespace barricade {

class HeroItem;

class TeamPlaceItem : public Component {
 public:
  // Between two refreshes of the skill's cooldown.
  static constexpr float UpdateDuration = 1.0f;

  static void Describe(Type<TeamPlaceItem>& type);

  void SetPlace(TeamPlaceInfo& info);
  void SetItem();
  // Also colours the upgrade button by whether the coins suffice.
  void SetRedPoint();

  void UpgradeClick();
  void DiamondUnlock();
  void OpenByAd();
  void RevivalClick();
  void ChangeClick();

 private:
  void OnUpdate() override;

  void ShowLock();
  void ShowHero(const HeroPtr& hero);
  void SetSkillProgress(float duration);
  void ShowCooldown(const HeroInfo& hero, float duration);
  bool PayForLevel(const HeroInfo& hero);
  void Unlock(TeamPlaceInfo& place, const std::string& statKey);

  Ref<SceneObject> heroObj, noHeroObj, lockObj;
  Ref<HeroItem> heroItem;
  Ref<Text> upgradeCostText, unlockCostText, lockTipText;
  Ref<SceneObject> costObj, maxTextObj, upgradeBtnObj;
  Ref<Image> skillBlackMask;
  Ref<Text> skillTimeText;
  Ref<SceneObject> openByAd, openByDiamond;
  Ref<SceneObject> upgradeRedPoint, deployRedPoint;
  // The revive button takes the place of a dead hero's values.
  Ref<SceneObject> revivalObj, valuesObj;
  SpritePtr affordableLook, unaffordableLook;

  TeamPlaceInfo* _info = nullptr;
  float _tempTime = UpdateDuration;
};

}  // namespace barricade
