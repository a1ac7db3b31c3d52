/*
 * Draws an active skill and, where clicks are enabled, opens its upgrade. SetIcon stores the
 * skill, which RefreshIcon and OnClick then use.
 */
#include "screens/hero/SkillIcon.h"

#include "engine/reflect/Type.h"
#include "model/heroes/HeroService.h"
#include "screens/hero/HeroLooks.h"
#include "screens/hero/UpSkillDialog.h"
#include "ui/widgets/UILightFlow.h"

namespace barricade {

REGISTER_COMPONENT(SkillIcon);

void SkillIcon::Describe(Type<SkillIcon>& type) {
  type.Field("canClick", &SkillIcon::canClick)
      .Field("qualityImg", &SkillIcon::qualityImg)
      .Field("iconImg", &SkillIcon::iconImg)
      .Field("starCountText", &SkillIcon::starCountText)
      .Field("nameText", &SkillIcon::nameText)
      .Field("descText", &SkillIcon::descText)
      .Method("OnClick", &SkillIcon::OnClick);
}

void SkillIcon::OnStart() {
  if (canClick) Object().GetOrAdd<HitArea>();
}

void SkillIcon::SetIcon(ActionSkillPtr info) {
  _info = std::move(info);
  iconImg->SetSprite(HeroService::GetHeroSkillIcon(_info->SkillID));
  qualityImg->SetSprite(HeroService::GetQualityIcon(_info->Quality));
  starCountText->SetText(std::to_string(_info->StarCount));
  if (nameText) nameText->SetText(_info->Data.Name());
  if (descText) descText->SetText(_info->Data.Desc());
  // The light effect is looked up on first use and kept.
  if (!_fx) _fx = iconImg->Object().Get<UILightFlow>();
  _fx->SetEnable(IsRare(_info->Quality));
}

void SkillIcon::SetNextIcon(ActionSkillPtr info) {
  SetIcon(std::move(info));
  // Only the number is raised: a skill with 2 stars shows 3, while _info stays unchanged, so a
  // later RefreshIcon shows 2 again.
  starCountText->SetText(std::to_string(_info->StarCount + 1));
}

void SkillIcon::RefreshIcon() {
  // Does nothing before the first SetIcon.
  if (_info) SetIcon(_info);
}

void SkillIcon::OnClick() {
  if (canClick) UpSkillDialog::Show(_info);
}

}  // namespace barricade
