/*
 * Draws a hero's portrait and keeps its death mark current. SetIcon must come first: it stores the
 * hero and, on its first call, builds the stars and finds the light effect that SetStarAndQuality
 * uses. While enabled, the icon also listens for deaths and revivals, and sets the mark again
 * without a new SetIcon.
 */
#include "screens/hero/HeroIcon.h"

#include "client/host/EventManage.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Type.h"
#include "model/heroes/HeroService.h"
#include "screens/hero/HeroDetailDialog.h"
#include "screens/hero/HeroLooks.h"
#include "shell/common/Looks.h"
#include "ui/widgets/UILightFlow.h"

namespace barricade {

REGISTER_COMPONENT(HeroIcon);

void HeroIcon::Describe(Type<HeroIcon>& type) {
  type.Field("canClick", &HeroIcon::canClick)
      .Field("qualityImg", &HeroIcon::qualityImg)
      .Field("iconImg", &HeroIcon::iconImg)
      .Field("rankImg", &HeroIcon::rankImg)
      .Field("deadIcon", &HeroIcon::deadIcon)
      .Field("starTemplate", &HeroIcon::starTemplate)
      .Field("groundImg", &HeroIcon::groundImg)
      .Field("grounds", &HeroIcon::grounds)
      .Field("tinted", &HeroIcon::tinted)
      .Method("IconClick", &HeroIcon::IconClick);
}

void HeroIcon::OnEnable() { EventManage::HeroDeadOrRevival().Register(this, &HeroIcon::ShowDead); }

void HeroIcon::OnDisable() { EventManage::HeroDeadOrRevival().Remove(this); }

void HeroIcon::SetIcon(HeroPtr info) {
  _info = std::move(info);
  // Empty stars mean the parts are not made yet; later calls reuse them.
  if (_stars.empty()) MakeParts();
  SetStarAndQuality();
  ShowAtOwnSize(*iconImg, HeroService::GetHeroIcon(_info->HeroID));
  rankImg->Object().SetActive(_info->Rank != 0);
  ShowAtOwnSize(*rankImg, HeroService::GetRankIcon(_info->Rank));
  ShowDead();
}

void HeroIcon::MakeParts() {
  _fx = iconImg->Object().Get<UILightFlow>();
  for (int i = 0; i < StarsPerQuality; ++i) _stars.push_back(starTemplate->Clone(starTemplate->Parent()));
  starTemplate->SetActive(false);
  if (canClick) Object().GetOrAdd<HitArea>();
}

void HeroIcon::SetStarAndQuality() {
  const HeroQuality quality = _info->Quality;
  _fx->SetEnable(IsRare(quality));
  qualityImg->SetSprite(HeroService::GetQualityIcon(quality));
  // The pictures are indexed from quality value 1: value 1 takes grounds[0], value 3 takes
  // grounds[2]. A missing picture makes at() throw.
  groundImg->SetSprite(grounds.at(static_cast<size_t>(quality) - 1));
  for (const Ref<Graphic>& graphic : tinted) graphic->SetColor(QualityColor(quality).WithAlpha(graphic->Alpha()));
  for (int i = 0; i < StarsPerQuality; ++i) _stars[i]->SetActive(i < StarWithinQuality(_info->StarLevel));
}

// Listening starts in OnEnable, so the event can come before a hero is set; the mark is then
// hidden.
void HeroIcon::ShowDead() { deadIcon->SetActive(_info && _info->IsDead); }

void HeroIcon::LevelUpEffect() {
  // An earlier effect is removed first, so quick purchases don't pile up copies.
  if (_effect) _effect->Destroy();
  _effect = RequireTemplate("UI/LevelUpEffect")->Clone(Object());
}

void HeroIcon::IconClick() {
  if (canClick) HeroDetailDialog::Show(_info);
}

}  // namespace barricade
