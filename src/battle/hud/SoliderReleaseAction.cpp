/*
 * Shows a skill's icon over a battlefield point, lets it grow and fade in, holds it, shrinks it
 * and returns it to the pool. The sprite and position are set before the tween starts.
 */
#include "battle/hud/SoliderReleaseAction.h"

#include "battle/stage/PoolManager.h"
#include "battle/stage/SceneView.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "model/heroes/HeroService.h"

namespace barricade {

REGISTER_COMPONENT(SoliderReleaseAction);

void SoliderReleaseAction::Describe(Type<SoliderReleaseAction>& type) {
  type.Field("skillIcon", &SoliderReleaseAction::skillIcon).Field("time", &SoliderReleaseAction::time);
}

void SoliderReleaseAction::Init(int skillId, Vec3 pos) {
  skillIcon->sprite = HeroService::GetHeroSkillIcon(skillId);
  Object().SetPosition(ToUIPosition(pos));
  PlaySkillTween();
}

Vec3 SoliderReleaseAction::ToUIPosition(Vec3 pos) {
  // The offset is added after the conversion, so it is in UI units and not in battlefield ones.
  return SceneView::Current().ToUIPosition(pos) + Vec3(0.3f, 1.3f, 0);
}

void SoliderReleaseAction::PlaySkillTween() {
  SceneObject& icon = skillIcon->Object();
  // A pooled icon starts from nothing again, whatever scale it had.
  icon.SetLocalScale(Vec3(0));
  // With a time of 0.3 this takes 0.3 + 0.5 + 0.3 = 1.1 seconds of real time.
  Sequence(this)
      .Append(tween::Scale(icon, 0.4f, time).WithEase(Ease::OutBack))
      .Join(tween::Value(this, 0.0f, 1.0f, time, [this](float alpha) { skillIcon->color.a = alpha; }))
      .AppendWait(0.5f)
      .Append(tween::Scale(icon, 0, time).WithEase(Ease::InBack))
      .AppendCall([this] { PoolManager::Ins()->Despawn(Object()); })
      .InRealTime();
}

}  // namespace barricade
