// The squad: puts soldiers on their stand points, has them fire while there are targets, and reports its loss.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/GameManager.h"

namespace barricade {

class HeroInfo;
class Solider;
class SoliderPos;

class SoliderManager : public GameEvents<SoliderManager> {
 public:
  // With this many around a soldier, a zombie thinks again about whom to attack.
  static constexpr int MaxRoundZombieCount = 5;

  // For the hero record alone. Before the first area there is nowhere to stand, and the answer is empty.
  Ref<Solider> InsertASolider(std::shared_ptr<HeroInfo> info);
  void RemoveASolider(Solider& solider, bool check);

  // Withdraws every hero, alive.
  void ForceClearSolider() { ClearLastLevelData(); }

  // Into and out of a black hole.
  void WalkToTarget(Vec3 pos);
  void ComeFromHole(Vec3 pos);

  // Those that are falling included.
  const std::vector<Ref<Solider>>& GetAllSoliderInArea() const { return _soliders; }
  int GetAreaSoliderTotalAttackPower() const;
  Ref<Solider> GetCloseSoliderByPos(Vec3 pos) const;
  Vec3 GetRandomStandPos() const;

 private:
  void OnCreate() override;
  void OnAreaStart(int level) override;
  void OnAreaClear(int level) override;

  Ref<Solider> SetSolider(int id) const;
  void ClearLastLevelData();
  void ResetWalkToNewLevel();
  void ZombieInView(int count);
  void ChangeSoliderFire(bool fire);
  void NewSoliderToFire(Solider& solider) const;
  void CheckAllSoliderDead() const;

  std::vector<Ref<SoliderPos>> _soliderPoses;
  std::vector<Ref<Solider>> _soliders;
  bool _isShooting = false;
  bool clearing_ = false;
};

}  // namespace barricade
