// One hero in full: sells its levels, stars and quality, and leads to its skills and its dismissal.
#pragma once

#include <string_view>

#include "screens/hero/HeroWidgets.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Button;
}

namespace barricade {

class ItemAmount;
class ItemIcon;
class SimpleList;

class HeroDetailDialog : public UIBehaviour {
 public:
  static void Describe(Type<HeroDetailDialog>& type);
  static void Show(HeroPtr info);

  void OnUIShowArgs(HeroPtr info);
  void OnUIResume(bool fromCover) override;

  void UpgradeClick();
  void UpStarClick();
  void UpQualityClick();
  void UpSkillClick();
  void RemoveClick();

 private:
  void BuyStar(const Item& price, std::string_view doneKey);
  void Redraw();
  void SetUpBtn();
  void SetStatus();

  Ref<HeroIcon> heroIcon;
  Ref<SkillIcon> skillIcon;
  Ref<HeroValues> heroValues;
  Ref<Text> nameText, levelText, statusText, roleText;
  Ref<SimpleList> passiveSkillList;
  Ref<ItemIcon> upCost, upQualityCost;
  Ref<Button> upBtnObj, upQualityBtnObj;
  Ref<Text> upgradeCostText;
  Ref<SceneObject> upgradeBtn;
  // Counts the chips of the hero's role.
  Ref<ItemAmount> chips;

  HeroPtr _info;
  // The price that is shown is the price that is paid.
  BigInt _upgradeCost;
};

}  // namespace barricade
