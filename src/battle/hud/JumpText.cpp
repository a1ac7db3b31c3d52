/*
 * Spawns pooled number labels and moves each along its curves until its time is up, when it
 * despawns itself. Setting a text takes the current position as the origin and restarts the clock,
 * so a label must be placed before it gets its text; the pool does this by passing the position to
 * the spawn.
 */
#include "battle/hud/JumpText.h"

#include "battle/stage/PoolManager.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"

namespace barricade {

REGISTER_COMPONENT(JumpText);
REGISTER_COMPONENT(JumpTextPool);

void JumpText::Describe(Type<JumpText>& type) {
  type.Field("_text", &JumpText::_text)
      .Field("totalTime", &JumpText::totalTime)
      .Field("scaleCurve", &JumpText::scaleCurve)
      .Field("offsetYCurve", &JumpText::offsetYCurve)
      .Field("offsetXCurve", &JumpText::offsetXCurve)
      .Field("OffsetX", &JumpText::OffsetX)
      .Field("OffsetY", &JumpText::OffsetY);
}

void JumpText::SetText(int damage) {
  _text->SetText(fmt::format("-{0}", damage));
  ShowMiss();
}

void JumpText::SetHpDes(int value) {
  _text->SetText(fmt::format(" + {0}", value));
  ResetPos();
}

void JumpText::ShowMiss() {
  // Damage numbers come through here too, so they and misses use a positive X offset, while healed
  // amounts keep the sign that the field has.
  OffsetX = std::abs(OffsetX);
  ResetPos();
}

void JumpText::ResetPos() {
  originX = Object().Position().x;
  originY = Object().Position().y;
  timer = 0;
  // Applies the curves' start at once, so a reused label doesn't show the scale its last run ended
  // with.
  FollowCurves();
}

void JumpText::OnUpdate() {
  timer += Time::Delta();
  FollowCurves();
  if (timer >= totalTime) JumpTextPool::Ins()->Despawn(Object());
}

void JumpText::FollowCurves() {
  // With a total time of 2, a timer of 0.5 reads the curves at 0.25.
  const float t = timer / totalTime;
  Object().SetLocalScale(Vec3(scaleCurve.Evaluate(t)));
  Object().SetPosition({originX + offsetXCurve.Evaluate(t) * OffsetX, originY + offsetYCurve.Evaluate(t) * OffsetY,
                        Object().Position().z});
}

void JumpTextPool::Describe(Type<JumpTextPool>& type) { type.Base<Pool>(); }

void JumpTextPool::OnCreate() {
  SingletonPool::OnCreate();
  textPrefab = LoadPrefab("Prefabs/JumpText/DamageNum");
  critTextPrefab = LoadPrefab("Prefabs/JumpText/CritNum");
}

void JumpTextPool::OnDestroy() {
  SingletonPool::OnDestroy();
  Clean(true);
}

void JumpTextPool::ShowDamageText(int damage, Vec2 pos, bool isCrit) {
  Spawn(isCrit ? critTextPrefab : textPrefab, Vec3(pos, 0))->Get<JumpText>()->SetText(damage);
}

}  // namespace barricade
