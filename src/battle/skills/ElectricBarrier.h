// The team skill that shocks every zombie standing in it, again and again.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace barricade {

class Zombie;

// One zone of the fence. A zombie in two of them is shocked by both.
class ElectricBarrierChild : public Component, public ContactListener {
 public:
  static void Describe(Type<ElectricBarrierChild>& type);

  void Init(int shockDamage) { damage = shockDamage; }
  void SendDamage();

 private:
  // A zone in a view that has been left hears of no exits.
  void OnDisable() override { Zombies.clear(); }
  void OnUpdate() override;
  void OnTriggerEnter(SceneObject& other) override;
  void OnTriggerExit(SceneObject& other) override;

  int damage = 10;
  float damageInterval = 0.4f;
  float timer = 0;
  std::vector<Ref<Zombie>> Zombies;
};

class ElectricBarrier : public Component {
 public:
  static void Describe(Type<ElectricBarrier>& type);

  // The fence destroys itself after `time`.
  void Init(int damage, float time);

 private:
  Routine CloseFire(float time);

  std::vector<Ref<ElectricBarrierChild>> electricBarrierChilds;
};

}  // namespace barricade
