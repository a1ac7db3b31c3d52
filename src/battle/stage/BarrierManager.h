// The barrier in front of the squad, which stands a number of strikes that research raises.
#pragma once

#include "battle/flow/GameManager.h"
#include "battle/units/Character.h"

namespace barricade {

class Barrier : public Component, public IHurt {
 public:
  void Init(int times) { _remainTimes = times; }
  // Every strike counts as one, whatever its damage; with `forceDead` it is the last.
  bool Hurt(int damage, float hitRate, float critRate, float damageArgs, bool forceDead) override;

 private:
  int _remainTimes = 0;
  bool isDestorying = false;
};

class BarrierManager : public GameEvents<BarrierManager> {
 public:
  static constexpr int BaseVal = 10;
  static constexpr int UpVal = 5;

  static int GetBarrierDefenseTimes(int level) { return BaseVal + (level - 1) * UpVal; }

  // In place of the one that stands. Below level 1 there is none.
  void InitBarrier(int level);
  // The barrier's research has changed.
  void UpdateBarrierLevel();
  void ForceClearBarrier() { ClearBarrier(); }

 private:
  void OnAreaStart(int /*level*/) override { BuildResearched(); }
  void OnAreaClear(int /*level*/) override { ClearBarrier(); }

  void BuildResearched();
  void ClearBarrier();

  Ref<Barrier> curBarrier;
};

}  // namespace barricade
