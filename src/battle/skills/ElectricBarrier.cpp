/*
 * Each zone keeps a list of the zombies inside it, fed by trigger events, and shocks them all at a
 * fixed interval. The fence hands its damage to the zones, then times the end of its sparks and of
 * itself.
 */
#include "battle/skills/ElectricBarrier.h"

#include "battle/units/Zombie.h"
#include "engine/reflect/Type.h"
#include "engine/render/particles/ParticleSystem.h"

namespace barricade {

REGISTER_COMPONENT(ElectricBarrierChild);
REGISTER_COMPONENT(ElectricBarrier);

void ElectricBarrierChild::Describe(Type<ElectricBarrierChild>& type) {
  type.Field("damageInterval", &ElectricBarrierChild::damageInterval);
}

void ElectricBarrierChild::OnUpdate() {
  // The timer starts at zero, so the first shock comes one interval after the start, and not on
  // contact.
  if (timer >= damageInterval) {
    SendDamage();
    timer = 0;
  }
  timer += Time::Delta();
}

void ElectricBarrierChild::SendDamage() {
  for (const Ref<Zombie>& zombie : Zombies) zombie->Hurt(damage, IHurt::Always, IHurt::Never, 1, false);
}

void ElectricBarrierChild::OnTriggerEnter(SceneObject& other) {
  // Other colliders yield no zombie and are passed over.
  if (const Ref<Zombie> zombie = Zombie::Of(other)) Zombies.push_back(zombie);
}

// A zombie that goes back to the pool leaves the zone like any other.
void ElectricBarrierChild::OnTriggerExit(SceneObject& other) { std::erase(Zombies, Zombie::Of(other)); }

void ElectricBarrier::Describe(Type<ElectricBarrier>& type) {
  type.Field("electricBarrierChilds", &ElectricBarrier::electricBarrierChilds);
}

void ElectricBarrier::Init(int damage, float time) {
  constexpr float FadeTime = 0.8f;
  for (const Ref<ElectricBarrierChild>& part : electricBarrierChilds) part->Init(damage);
  // For a time of 5 the sparks stop at 4.2 and the object goes at 5. The zones still shock during
  // that fade.
  StartRoutine(CloseFire(time - FadeTime));
  Object().DestroyAfter(time);
}

Routine ElectricBarrier::CloseFire(float time) {
  co_await Seconds(time);
  for (const Ref<ParticleSystem>& sparks : Object().GetAllInChildren<ParticleSystem>()) sparks->Stop();
}

}  // namespace barricade
