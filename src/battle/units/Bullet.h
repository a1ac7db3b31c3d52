// A shot of the squad's side. It flies straight, hurts the first zombie it touches, and goes back to the pool.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace barricade {

class Solider;

class Bullet : public Component, public ContactListener {
 public:
  static void Describe(Type<Bullet>& type);
  // From the pool. Call `Init` next.
  static Bullet& Take(const std::string& path, Vec3 pos, Quat rot = NoRotation);

  // Aims at the chest of whoever stands at `target`.
  void SetTarget(Vec3 target) { Object().LookAt(target + axis::Up); }
  // `solider`, if there is one, is credited with a kill.
  void Init(int shotDamage, float shotHitRate, float shotCritChance, Ref<Solider> solider);

 private:
  void OnUpdate() override { Object().Translate(axis::Forward * (Speed * Time::Delta())); }
  void OnTriggerEnter(SceneObject& other) override;
  void AddExpToSolider();

  float Speed = 1;
  int damage = 0;
  float hitRate = 0;
  float critChance = 0;
  Ref<Solider> _solider;
};

}  // namespace barricade
