/*
 * Fills small hero views from model data. The setters copy values into texts at the time of the
 * call, so they have to be called again when the hero changes; inside HeroItem, the portrait alone
 * follows deaths and revivals by itself.
 */
#include "screens/hero/HeroWidgets.h"

#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "model/heroes/HeroService.h"
#include "shell/common/PivotImage.h"

namespace barricade {

REGISTER_COMPONENT(HeroValues);
REGISTER_COMPONENT(HeroItem);
REGISTER_COMPONENT(SimpleHero);

void HeroValues::Describe(Type<HeroValues>& type) {
  type.Field("attackText", &HeroValues::attackText)
      .Field("attackSpeedText", &HeroValues::attackSpeedText)
      .Field("critText", &HeroValues::critText)
      .Field("hitText", &HeroValues::hitText)
      .Field("lifeText", &HeroValues::lifeText)
      .Field("defenseText", &HeroValues::defenseText)
      .Field("resistCritText", &HeroValues::resistCritText)
      .Field("dodgeText", &HeroValues::dodgeText);
}

// Attack, life and defense are shown as plain numbers, while the other five are stored as levels
// and worded by Utils::ToLevelText.
void HeroValues::SetValues(const HeroData& data) {
  attackText->SetText(std::to_string(data.Attack));
  lifeText->SetText(std::to_string(data.Life));
  defenseText->SetText(std::to_string(data.Defense));
  attackSpeedText->SetText(Utils::ToLevelText(data.AttackSpeedLevel));
  critText->SetText(Utils::ToLevelText(data.CritLevel));
  hitText->SetText(Utils::ToLevelText(data.HitLevel));
  resistCritText->SetText(Utils::ToLevelText(data.ResistCritLevel));
  dodgeText->SetText(Utils::ToLevelText(data.DodgeLevel));
}

void HeroItem::Describe(Type<HeroItem>& type) {
  type.Field("heroIcon", &HeroItem::heroIcon)
      .Field("skillIcon", &HeroItem::skillIcon)
      .Field("nameText", &HeroItem::nameText)
      .Field("attackText", &HeroItem::attackText)
      .Field("defenseText", &HeroItem::defenseText)
      .Field("atTeamObj", &HeroItem::atTeamObj);
}

void HeroItem::SetHero(const HeroPtr& info) {
  heroIcon->SetIcon(info);
  skillIcon->SetIcon(ActionSkillOf(info));
  // The tag colours the level alone; the name keeps the text's own colour.
  nameText->SetText(Format("{0} <color=white>LV.{1}</color>", info->Data.Name(), info->Level));
  attackText->SetText(std::to_string(info->Data.Attack));
  defenseText->SetText(std::to_string(info->Data.Defense));
  SetAtTeam(info);
}

// Can be called alone to renew just the mark; a row without one is left as it is.
void HeroItem::SetAtTeam(const HeroPtr& info) {
  if (atTeamObj) atTeamObj->SetActive(info->IsFight());
}

void SimpleHero::Describe(Type<SimpleHero>& type) {
  type.Field("heroIcon", &SimpleHero::heroIcon).Field("levelText", &SimpleHero::levelText);
}

// One number serves twice, as the hero id for the portrait and as the label: 7 gives the portrait
// of hero 7 and the text 7.
void SimpleHero::SetHero(int level) {
  heroIcon->SetImageAndPivot(HeroService::GetHeroIcon(level));
  levelText->SetText(std::to_string(level));
}

}  // namespace barricade
