/*
 * Kills zombies in two ways: one component on contact, the other by a timed routine that asks the
 * spawner for a target at each shot. The routine raises its cannons, shows the flashes, shoots,
 * then puffs and shrinks away.
 */
#include "battle/skills/ClearScreen.h"

#include "battle/flow/ZombieSpawnManager.h"
#include "battle/units/Zombie.h"
#include "engine/reflect/Type.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace barricade {

REGISTER_COMPONENT(ThunderClearScreen);
REGISTER_COMPONENT(ClearScreenZombie);

void ThunderClearScreen::OnTriggerEnter(SceneObject& other) {
  if (const Ref<Zombie> zombie = Zombie::Of(other)) zombie->Dead();
}

void ClearScreenZombie::Describe(Type<ClearScreenZombie>& type) {
  type.Field("cannonObj", &ClearScreenZombie::cannonObj)
      .Field("poofEffect", &ClearScreenZombie::poofEffect)
      .Field("shootEffect", &ClearScreenZombie::shootEffect);
}

Routine ClearScreenZombie::Sweep() {
  constexpr float StageTime = 0.5f;
  constexpr float ShotInterval = 0.12f;
  // These tweens run side by side; the wait below lasts as long as they do.
  for (const Ref<SceneObject>& cannon : cannonObj) tween::Scale(cannon, 0.5f, StageTime);
  co_await Seconds(StageTime);
  for (const Ref<SceneObject>& flash : shootEffect) flash->SetActive(true);
  co_await Seconds(StageTime);

  // Roughly 25 turns, as 3 / 0.12 = 25. A turn without a target still uses up its interval, so the
  // sweep doesn't grow longer.
  for (float budget = 3; budget > 0; budget -= ShotInterval) {
    if (const Ref<Zombie> zombie = ZombieSpawnManager::Ins()->GetCanShootZombie()) zombie->ForceDead(true);
    co_await Seconds(ShotInterval);
  }

  for (const Ref<SceneObject>& flash : shootEffect) flash->SetActive(false);
  for (const Ref<ParticleSystem>& puff : poofEffect) puff->Play();
  for (const Ref<SceneObject>& cannon : cannonObj) tween::Scale(cannon, 0, StageTime);
  // Leaves the cannons just enough time to shrink.
  Object().DestroyAfter(StageTime);
}

}  // namespace barricade
