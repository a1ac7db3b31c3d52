/*
 * Keeps one soldier's bar in place and up to date. Each late update moves it to the attached
 * character's UI position, or destroys it when that reference is empty, so the character must be
 * attached before the bar starts.
 */
#include "battle/hud/CharacterHP.h"

#include "battle/units/Character.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "model/heroes/HeroService.h"

namespace barricade {

REGISTER_COMPONENT(CharacterHP);

void CharacterHP::Describe(Type<CharacterHP>& type) {
  type.Field("characterHpSlider", &CharacterHP::characterHpSlider)
      .Field("soliderQualityImg", &CharacterHP::soliderQualityImg)
      .Field("levelImg", &CharacterHP::levelImg);
}

void CharacterHP::SetHpSlider(float progress) {
  Object().SetActive(true);
  // Stops a fill still under way, so that two tweens never write the same amount.
  fill_.Kill();
  fill_ = tween::Property(characterHpSlider, &Image::FillAmount, &Image::SetFillAmount, progress, 0.2f);
}

void CharacterHP::SetQuality(int quality) {
  soliderQualityImg->SetSprite(HeroService::GetQualityIcon(static_cast<HeroQuality>(quality)));
  soliderQualityImg->SetNativeSize();
  soliderQualityImg->Object().SetLocalScale(Vec3(0.6f));
}

void CharacterHP::SetLevel(int level) {
  SceneObject& badge = levelImg->Object();
  badge.SetActive(level > 0);
  // Stores the new level and compares the old one. Going from 2 to 3 swaps the icon and shrinks it
  // from double size; repeating 3 ends here.
  if (level == std::exchange(_level, level)) return;
  levelImg->SetSprite(HeroService::GetRankIcon(level));
  levelImg->SetNativeSize();
  badge.SetLocalScale(Vec3(2));
  tween::Scale(badge, 1, 0.4f).WithDelay(0.3f);
}

void CharacterHP::SetPosition() {
  _attachCharacter ? Object().SetPosition(_attachCharacter->ToUIPosition()) : Object().Destroy();
}

}  // namespace barricade
