/*
 * Shows one hero and sells it levels and stars. OnUIShowArgs stores the hero and fills its name,
 * role, chips and passive rows; Redraw fills the rest, and runs again after a purchase and when
 * the dialog resumes. The purchase handlers pay first, change the hero next and redraw last, so a
 * refused payment leaves the hero untouched.
 */
#include "screens/hero/HeroDetailDialog.h"

#include "client/platform/StatEvent.h"
#include "engine/toolkit/Button.h"
#include "generated/text/HeroScreens.h"
#include "screens/hero/HeroLooks.h"
#include "screens/hero/PassiveSkillList.h"
#include "screens/hero/RemoveHeroDialog.h"
#include "screens/hero/UpSkillDialog.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/SimpleList.h"
#include "shell/widgets/WalletLabels.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

// Each pointer shares ownership of the hero but points at one element of its PassiveSkill, so a
// reroll made through a row changes the hero itself. The elements must keep their addresses while
// rows hold them.
std::vector<PassiveSkillPtr> PassiveSkillsOf(const HeroPtr& hero) {
  std::vector<PassiveSkillPtr> slots;
  for (PassiveSkillInfo& slot : hero->PassiveSkill) slots.emplace_back(hero, &slot);
  return slots;
}

// The tag shows the price even to a player who can't pay it; only the button's state follows
// IsEnough.
void Offer(Button& button, ItemIcon& tag, const Item& price) {
  tag.SetItem(price);
  QuibGrey::SetBtnDisableGrey(button, price.IsEnough());
}

}  // namespace

REGISTER_COMPONENT(HeroDetailDialog);

void HeroDetailDialog::Describe(Type<HeroDetailDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("heroIcon", &HeroDetailDialog::heroIcon)
      .Field("skillIcon", &HeroDetailDialog::skillIcon)
      .Field("heroValues", &HeroDetailDialog::heroValues)
      .Field("nameText", &HeroDetailDialog::nameText)
      .Field("levelText", &HeroDetailDialog::levelText)
      .Field("statusText", &HeroDetailDialog::statusText)
      .Field("roleText", &HeroDetailDialog::roleText)
      .Field("passiveSkillList", &HeroDetailDialog::passiveSkillList)
      .Field("upCost", &HeroDetailDialog::upCost)
      .Field("upQualityCost", &HeroDetailDialog::upQualityCost)
      .Field("upBtnObj", &HeroDetailDialog::upBtnObj)
      .Field("upQualityBtnObj", &HeroDetailDialog::upQualityBtnObj)
      .Field("upgradeCostText", &HeroDetailDialog::upgradeCostText)
      .Field("upgradeBtn", &HeroDetailDialog::upgradeBtn)
      .Field("chips", &HeroDetailDialog::chips)
      .Method("OnUIShowArgs", &HeroDetailDialog::OnUIShowArgs)
      .Method("UpgradeClick", &HeroDetailDialog::UpgradeClick)
      .Method("UpStarClick", &HeroDetailDialog::UpStarClick)
      .Method("UpQualityClick", &HeroDetailDialog::UpQualityClick)
      .Method("UpSkillClick", &HeroDetailDialog::UpSkillClick)
      .Method("RemoveClick", &HeroDetailDialog::RemoveClick);
}

void HeroDetailDialog::Show(HeroPtr info) { OpenDialog<HeroDetailDialog>(std::move(info)); }

void HeroDetailDialog::OnUIShowArgs(HeroPtr info) {
  _info = std::move(info);
  nameText->SetText(_info->Data.Name());
  roleText->SetText(RoleTag(_info->Data.RoleType));
  // An item of amount zero is built only to turn the role into the item type of its chips.
  chips->SetType(Item(_info->Data.RoleType, 0).Type);
  passiveSkillList->SetData(PassiveSkillsOf(_info));
  Redraw();
  StatEvent::Hero.Trigger({{"See", Format("ID:{0}", _info->Data.ID)}});
}

// The dialogs above spend the same stones and chips as the star buttons do.
void HeroDetailDialog::OnUIResume(bool /*fromCover*/) { Redraw(); }

void HeroDetailDialog::Redraw() {
  heroIcon->SetIcon(_info);
  skillIcon->SetIcon(ActionSkillOf(_info));
  heroValues->SetValues(_info->Data);
  levelText->SetText(Format("LV.{0}", _info->Level));
  SetStatus();
  SetUpBtn();
  upgradeBtn->SetActive(!_info->IsMaxLevel());
  // UpgradeClick pays this stored cost, so it has to be read again after each level, or the next
  // click would pay the former price.
  _upgradeCost = _info->UpgradeCost;
  upgradeCostText->SetText(Utils::FormatBigInt(_upgradeCost));
}

void HeroDetailDialog::SetStatus() {
  const bool fights = _info->IsFight();
  statusText->SetText(
      LocalizedUtil::T(fights ? LString::UI_HERODETAILTAB_ONUISHOWARGS : LString::UI_HERODETAILTAB_ONUISHOWARGS_1));
  statusText->SetColor(fights ? colors::Green : colors::Muted);
}

// At most one of the two buttons shows. At the top star both are hidden and no price is read;
// below it, NeedUpQuality picks which.
void HeroDetailDialog::SetUpBtn() {
  const bool canRise = !_info->IsMaxStarLevel();
  const bool byQuality = _info->NeedUpQuality();
  upBtnObj->Object().SetActive(canRise && !byQuality);
  upQualityBtnObj->Object().SetActive(canRise && byQuality);
  if (!canRise) return;
  if (byQuality) {
    Offer(*upQualityBtnObj, *upQualityCost, _info->UpQualityCost);
  } else {
    Offer(*upBtnObj, *upCost, _info->UpStarCost);
  }
}

void HeroDetailDialog::UpgradeClick() {
  // The level check stands first, so at the top level nothing is charged.
  if (_info->IsMaxLevel() || !PayOrToast(Item::Coins(_upgradeCost), LString::UI_MAINBOARD_BUYHERO)) return;
  heroIcon->LevelUpEffect();
  _info->Upgrade();
  Redraw();
  Toast(LString::UI_HERODETAILTAB_UPGRADECLICK);
}

void HeroDetailDialog::UpStarClick() { BuyStar(_info->UpStarCost, LString::UI_HERODETAILTAB_UPSTARCLICK); }

void HeroDetailDialog::UpQualityClick() { BuyStar(_info->UpQualityCost, LString::UI_HERODETAILTAB_UPQUALITYCLICK); }

// Both star buttons end in the same UpStar and differ only in price and message. The price may
// refer into the hero, so it is used before UpStar changes the hero.
void HeroDetailDialog::BuyStar(const Item& price, std::string_view doneKey) {
  if (!PayOrToast(price)) return;
  heroIcon->LevelUpEffect();
  PlaySfx("Audio/Ready");
  _info->UpStar();
  Redraw();
  // Redraw leaves the passive rows alone, so they are told here to read their slots anew,
  // including whether each is unlocked.
  passiveSkillList->RefreshData();
  Toast(doneKey);
}

void HeroDetailDialog::UpSkillClick() { UpSkillDialog::Show(ActionSkillOf(_info)); }

// False tells the removal that these details lie beneath it and have to be left too.
void HeroDetailDialog::RemoveClick() { RemoveHeroDialog::Show(_info, false); }

}  // namespace barricade
