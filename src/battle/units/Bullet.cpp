/*
 * Carries a shot's stats from the shooter to the zombie it touches. `Take` gets a bullet from the
 * pool, `Init` loads it, and the contact passes the stats to `Zombie::Hurt` and ends the flight.
 */
#include "battle/units/Bullet.h"

#include "battle/units/Solider.h"
#include "battle/units/Zombie.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(Bullet);

void Bullet::Describe(Type<Bullet>& type) { type.Field("Speed", &Bullet::Speed); }

Bullet& Bullet::Take(const std::string& path, Vec3 pos, Quat rot) {
  return *PoolManager::Take(path, pos, rot).Get<Bullet>();
}

// Overwrites all the stats of the shot, as a pooled bullet still holds those of its last flight.
void Bullet::Init(int shotDamage, float shotHitRate, float shotCritChance, Ref<Solider> solider) {
  damage = shotDamage;
  hitRate = shotHitRate;
  critChance = shotCritChance;
  _solider = std::move(solider);
}

void Bullet::OnTriggerEnter(SceneObject& other) {
  const Ref<Zombie> zombie = Zombie::Of(other);
  // Anything but a zombie is ignored, and the bullet flies on.
  if (!zombie) return;
  if (zombie->Hurt(damage, hitRate, critChance, 1, false)) AddExpToSolider();
  // Reached whether or not the shot hurt, so a miss also uses the bullet up.
  PoolManager::Ins()->Despawn(Object());
}

void Bullet::AddExpToSolider() {
  if (_solider) _solider->AddExpForLevelUp();
}

}  // namespace barricade
