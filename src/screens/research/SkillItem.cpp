/*
 * One class serves two kinds of row, and _isCdItem, set in SetItem, decides which price, texts,
 * limit and upgrade apply. SetItem must run before a click, since everything else reads _info. A
 * purchase pays, raises the level or the cooldown level, and redraws this row.
 */
#include "screens/research/SkillItem.h"

#include "client/platform/StatEvent.h"
#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Research.h"
#include "model/heroes/HeroService.h"
#include "model/services/Utils.h"
#include "model/upgrades/SkillService.h"
#include "screens/research/Purchase.h"
#include "shell/common/Payment.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {

REGISTER_COMPONENT(SkillItem);

void SkillItem::Describe(Type<SkillItem>& type) {
  type.Field("skillName", &SkillItem::skillName)
      .Field("skillDesc", &SkillItem::skillDesc)
      .Field("costAmount", &SkillItem::costAmount)
      .Field("skillIcon", &SkillItem::skillIcon)
      .Field("maxObj", &SkillItem::maxObj)
      .Field("costObj", &SkillItem::costObj)
      .Field("buyBtn", &SkillItem::buyBtn)
      .Field("cdMark", &SkillItem::cdMark)
      .Method("UpClick", &SkillItem::UpClick);
}

void SkillItem::SetItem(SkillInfo& info, bool isCdItem) {
  _info = &info;
  _isCdItem = isCdItem;
  skillIcon->SetSprite(HeroService::GetSkillIcon(info.Data.Type));
  cdMark->SetActive(isCdItem);
  Draw();
  // The grey is only a hint; UpClick still goes by whether the payment succeeds.
  QuibGrey::SetChildrenGrey(*buyBtn, !CanAfford(Price()));
}

const Item& SkillItem::Price() const { return _isCdItem ? _info->Data.UpCdCost : _info->Data.UpCost; }

void SkillItem::Draw() {
  const std::string name = _info->Name();
  const std::string title = _isCdItem ? LocalizedUtil::T(LString::SkillCdItemTitle, name) : name;
  skillName->SetText(Format("{0} <color=yellow>Lv.{1}</color>", title, _isCdItem ? _info->CdLevel : _info->Level));
  skillDesc->SetText(_isCdItem ? LocalizedUtil::T(LString::SkillCdItemDesc, name, _info->Data.Cd()) : _info->Desc());
  costAmount->SetText(std::to_string(Price().Amount));
  // Kept for UpClick, so Draw has to follow every upgrade; otherwise a tap on a row that has just
  // reached its limit would still charge.
  _isMax = _isCdItem ? _info->CdIsMaxLevel() : _info->IsMaxLevel();
  maxObj->SetActive(_isMax);
  costObj->SetActive(!_isMax);
}

void SkillItem::UpClick() {
  // The limit is tested before the payment, so a finished row takes no stones.
  if (_isMax || !PayOrToast(Price())) return;
  if (_isCdItem) {
    _info->UpgradeCd();
  } else {
    _info->Upgrade();
  }
  StatEvent::Skill.Trigger({{_isCdItem ? "UpgradeCD" : "Upgrade", Utils::Numbered("Skill_", _info->Data.Type)}});
  Draw();
  CelebratePurchase(skillIcon->Object());
}

}  // namespace barricade
