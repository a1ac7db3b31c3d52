/*
 * Draws one team place as locked, empty or held by a hero, and carries out its button presses.
 * SetPlace keeps a pointer to the place's model, and SetItem and the methods below it redraw from
 * that pointer. Upgrading and unlocking change the model first and redraw afterwards. Apart from
 * presses, OnUpdate refreshes the skill mask once per UpdateDuration, with a tween as long as that
 * interval, so the steps join into a steady sweep.
 */
#include "screens/team/TeamPlaceItem.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/tween/WidgetTweens.h"
#include "generated/text/HeroScreens.h"
#include "model/heroes/PackageService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "screens/bag/PackageDialog.h"
#include "screens/hero/HeroWidgets.h"
#include "screens/team/TeamDialog.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Payment.h"
#include "shell/guide/ModPlot.h"
#include "shell/widgets/UpgradeCount.h"

namespace barricade {
namespace {

// A cooldown this close to full has only just begun, and is shown without a sweep.
constexpr float NearlyFull = 0.05f;

// A tween still running on the mask is stopped first, or it would go on writing its own fill
// amounts over the new one. A duration of zero sets the amount at once.
void FillTo(const Ref<Image>& mask, float amount, float duration, Ease ease) {
  tween::Kill(mask);
  if (duration > 0) {
    tween::Fill(mask, amount, duration).WithEase(ease);
  } else {
    mask->SetFillAmount(amount);
  }
}

}  // namespace

REGISTER_COMPONENT(TeamPlaceItem);

// The names are separate strings, so renaming a member does not change the name it is registered
// under.
void TeamPlaceItem::Describe(Type<TeamPlaceItem>& type) {
  type.Field("heroObj", &TeamPlaceItem::heroObj)
      .Field("noHeroObj", &TeamPlaceItem::noHeroObj)
      .Field("lockObj", &TeamPlaceItem::lockObj)
      .Field("heroItem", &TeamPlaceItem::heroItem)
      .Field("upgradeCostText", &TeamPlaceItem::upgradeCostText)
      .Field("unlockCostText", &TeamPlaceItem::unlockCostText)
      .Field("lockTipText", &TeamPlaceItem::lockTipText)
      .Field("costObj", &TeamPlaceItem::costObj)
      .Field("maxTextObj", &TeamPlaceItem::maxTextObj)
      .Field("upgradeBtnObj", &TeamPlaceItem::upgradeBtnObj)
      .Field("skillBlackMask", &TeamPlaceItem::skillBlackMask)
      .Field("skillTimeText", &TeamPlaceItem::skillTimeText)
      .Field("openByAd", &TeamPlaceItem::openByAd)
      .Field("openByDiamond", &TeamPlaceItem::openByDiamond)
      .Field("upgradeRedPoint", &TeamPlaceItem::upgradeRedPoint)
      .Field("deployRedPoint", &TeamPlaceItem::deployRedPoint)
      .Field("revivalObj", &TeamPlaceItem::revivalObj)
      .Field("valuesObj", &TeamPlaceItem::valuesObj)
      .Field("affordableLook", &TeamPlaceItem::affordableLook)
      .Field("unaffordableLook", &TeamPlaceItem::unaffordableLook)
      .Method("UpgradeClick", &TeamPlaceItem::UpgradeClick)
      .Method("DiamondUnlock", &TeamPlaceItem::DiamondUnlock)
      .Method("OpenByAd", &TeamPlaceItem::OpenByAd)
      .Method("RevivalClick", &TeamPlaceItem::RevivalClick)
      .Method("ChangeClick", &TeamPlaceItem::ChangeClick);
}

// Stores the address and not a copy, so the info must outlive its use here. Call this before
// SetItem, SetRedPoint or a click, as they use _info without a null check.
void TeamPlaceItem::SetPlace(TeamPlaceInfo& info) {
  _info = &info;
  SetItem();
}

// The three conditions exclude one another, so exactly one of the objects is active. A locked
// place shows the lock even if it has a hero.
void TeamPlaceItem::SetItem() {
  lockObj->SetActive(!_info->IsUnlock);
  noHeroObj->SetActive(_info->IsUnlock && !_info->HaveHero());
  heroObj->SetActive(_info->IsUnlock && _info->HaveHero());
  if (!_info->IsUnlock) {
    ShowLock();
  } else if (_info->HaveHero()) {
    ShowHero(_info->HeroInfo);
  }
}

void TeamPlaceItem::ShowLock() {
  lockTipText->SetText(LocalizedUtil::T(LString::UI_TEAMPLACEITEM_SETITEM, _info->Data.UnlockLevel));
  unlockCostText->SetText(std::to_string(_info->Data.DiamondCost));
  openByAd->SetActive(_info->Data.ByAd());
  openByDiamond->SetActive(!_info->Data.ByAd());
}

void TeamPlaceItem::ShowHero(const HeroPtr& hero) {
  // Zero duration makes the mask jump to this hero's state, where a sweep would start from
  // whatever the item showed before.
  SetSkillProgress(0);
  heroItem->SetHero(hero);
  revivalObj->SetActive(hero->IsDead);
  valuesObj->SetActive(!hero->IsDead);
  maxTextObj->SetActive(hero->IsMaxLevel());
  costObj->SetActive(!hero->IsMaxLevel());
  upgradeBtnObj->SetActive(!hero->IsMaxLevel());
  upgradeCostText->SetText(Utils::FormatBigInt(hero->UpgradeCost));
}

void TeamPlaceItem::SetRedPoint() {
  if (!_info->IsUnlock) return;
  if (!_info->HaveHero()) return deployRedPoint->SetActive(Services::Package().HaveCanInTeam());

  // The red point follows canPay alone. In the guide's upgrade step the button looks affordable
  // even without the coins, as that upgrade is free.
  const bool canPay = _info->HeroInfo->CanUpgrade();
  const bool isFree = ModPlot::Ins()->InGuide(UpgradeGuideStep::TapUpgrade);
  upgradeRedPoint->SetActive(canPay);
  upgradeBtnObj->Get<Image>()->SetSprite(canPay || isFree ? affordableLook : unaffordableLook);
}

void TeamPlaceItem::OnUpdate() {
  // _tempTime starts at UpdateDuration, so the first update refreshes at once and does not wait a
  // full interval.
  _tempTime += Time::Delta();
  if (_tempTime < UpdateDuration) return;
  _tempTime = 0;
  SetSkillProgress(UpdateDuration);
}

void TeamPlaceItem::SetSkillProgress(float duration) {
  // Updates can arrive before SetPlace has been called, and an empty place has no hero to read.
  if (!_info || !_info->HaveHero()) return;
  const HeroInfo& hero = *_info->HeroInfo;
  skillTimeText->SetText("");
  if (hero.IsDead) {
    FillTo(skillBlackMask, 1, duration, Ease::Linear);
  } else if (hero.IsFight()) {
    ShowCooldown(hero, duration);
  } else {
    FillTo(skillBlackMask, 0, duration, Ease::OutQuad);
  }
}

// Sets the mask to the present share of the cooldown, then sweeps to the share one unit later,
// where the next refresh picks it up. With SkillCd 10 and 4 left, it goes from 0.4 to 0.3. With 60
// of 60 left, next is about 0.98, within NearlyFull of 1, so it is set directly. The lower bound
// of 1 on the divisor prevents dividing by zero.
void TeamPlaceItem::ShowCooldown(const HeroInfo& hero, float duration) {
  const int64_t left = hero.SkillEndStamp - TimeUtil::Timestamp();
  const float whole = static_cast<float>(std::max(hero.SkillCd, 1));
  const float next = static_cast<float>(left - 1) / whole;
  skillTimeText->SetText(TimeUtil::FormatTime(left));
  skillBlackMask->SetFillAmount(static_cast<float>(left) / whole);
  FillTo(skillBlackMask, next, std::abs(next - 1) <= NearlyFull ? 0 : duration, Ease::Linear);
}

void TeamPlaceItem::UpgradeClick() {
  const HeroPtr hero = _info->HeroInfo;
  // The upgrades that the guide counts are free.
  if (const Ref<UpgradeCount> counter = UpgradeCount::Ins()) {
    // On this path PayForLevel is not called, so it takes no coins and leaves the dialog's count
    // as it was.
    counter->UpdateAction();
  } else if (!PayForLevel(*hero)) {
    return;
  }
  heroItem->heroIcon->LevelUpEffect();
  hero->Upgrade();
  SetItem();
  TeamDialog::Ins()->SetRedPoint();
  Toast(LString::UI_HERODETAILTAB_UPGRADECLICK);
}

bool TeamPlaceItem::PayForLevel(const HeroInfo& hero) {
  // The level is checked before paying, so a hero at the maximum costs nothing. The dialog's count
  // goes up only once the payment has succeeded.
  if (hero.IsMaxLevel()) {
    Toast(LString::UI_TEAMPLACEITEM_UPGRADECLICK);
    return false;
  }
  if (!PayOrToast(Item::Coins(hero.UpgradeCost), LString::UI_MAINBOARD_BUYHERO)) return false;
  ++TeamDialog::Ins()->UpgradeCount;
  return true;
}

void TeamPlaceItem::DiamondUnlock() {
  const Item price(ItemType::Diamond, _info->Data.DiamondCost);
  if (PayOrToast(price, LString::UI_GAMEDATA_CONSUMEDIAMOND)) Unlock(*_info, "UnlockByDiamond");
}

void TeamPlaceItem::OpenByAd() {
  // The place is captured at the press, because _info may point to another place by the time the
  // video is over.
  OfferVideo(this, {}, [this, place = _info] { Unlock(*place, "UnlockByAd"); });
}

void TeamPlaceItem::Unlock(TeamPlaceInfo& place, const std::string& statKey) {
  place.Unlock();
  SetItem();
  // This has to follow place.Unlock(), since SetRedPoint returns early for a locked place.
  SetRedPoint();
  StatEvent::Team.Trigger({{statKey, Format("Index_{0}", place.Data.Index)}});
}

void TeamPlaceItem::RevivalClick() {
  // Captures the hero itself, so the one that was dead at the press is revived even if the place
  // has changed hands since.
  OfferVideo(this, {}, [hero = _info->HeroInfo] { hero->Revival(); });
}

void TeamPlaceItem::ChangeClick() {
  ModPlot::Ins()->HideGuide(DeployGuideStep::TapEmptyPlace);
  PackageDialog::Show(_info);
}

}  // namespace barricade
