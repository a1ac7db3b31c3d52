/*
 * Keeps the list of soldiers through one area after another. An area start takes the stand points
 * from the scene, withdraws the old squad, loads the team and only then walks it in. The count of
 * zombies in view switches the whole squad's fire, and _isShooting remembers the last state so
 * that newcomers can join in. When a checked removal empties the list, the game is failed.
 */
#include "battle/units/SoliderManager.h"

#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Solider.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"

namespace barricade {

REGISTER_COMPONENT(SoliderManager);

void SoliderManager::OnCreate() {
  GameEvents::OnCreate();
  ZombieSpawnManager::ZombiesInView().Subscribe(this, &SoliderManager::ZombieInView);
}

void SoliderManager::OnAreaStart(int /*level*/) {
  // InsertASolider refuses while there are no stand points, so these come before the team is
  // loaded.
  _soliderPoses = SceneView::Current().soliderStandPos;
  ClearLastLevelData();
  Services::Team().LoadTeam();
  ResetWalkToNewLevel();
}

void SoliderManager::OnAreaClear(int /*level*/) {
  // Reset here so that the next area's first zombie in view counts as a change and starts the
  // fire.
  _isShooting = false;
  for (const Ref<Solider>& solider : _soliders) solider->Walk();
}

void SoliderManager::ResetWalkToNewLevel() {
  for (const Ref<Solider>& solider : _soliders) solider->ResetWalk();
}

Ref<Solider> SoliderManager::InsertASolider(std::shared_ptr<HeroInfo> info) {
  if (_soliderPoses.empty()) return nullptr;
  Ref<Solider> solider = SetSolider(info->Data.ID);
  solider->Init(std::move(info));
  _soliders.push_back(solider);
  NewSoliderToFire(*solider);
  GameManager::Ins()->ChangeLevelStateToPlay();
  return solider;
}

Ref<Solider> SoliderManager::SetSolider(int id) const {
  Ref<SceneObject> lastFree;
  for (const Ref<SoliderPos>& point : _soliderPoses) {
    // Later points overwrite earlier ones: with the second and fourth free, the fourth is taken.
    if (point->Object().ChildCount() == 0) lastFree = point->Object();
  }
  const Ref<SceneObject> figure = LoadPrefab(PrefabsPath::GetSolider(id))->Clone(lastFree);
  figure->SetLocalPosition(Vec3(0));
  figure->SetLocalEuler(Solider::RestingEuler);
  figure->SetLocalScale(Vec3(0.85f));
  return figure->Get<Solider>();
}

void SoliderManager::RemoveASolider(Solider& solider, bool check) {
  std::erase(_soliders, &solider);
  solider.Object().DestroyNow();  // its stand point may be needed in this very frame
  if (check) CheckAllSoliderDead();
}

void SoliderManager::CheckAllSoliderDead() const {
  // An empty squad means defeat only outside ClearLastLevelData, which raises clearing_ while it
  // withdraws everyone.
  if (_soliders.empty() && !clearing_) GameManager::Ins()->GameFailed();
}

void SoliderManager::ClearLastLevelData() {
  clearing_ = true;
  // Goes over a copy, since removals change _soliders during the loop.
  for (const Ref<Solider>& solider : std::vector(_soliders.rbegin(), _soliders.rend())) {
    Guarded([&] { solider->RemoveFromHeroInfo(); });
    // A hero whose team is no longer the active one does not answer for its soldier.
    if (solider) RemoveASolider(*solider, false);
  }
  clearing_ = false;
}

void SoliderManager::ZombieInView(int count) {
  // Counts of 0, 2, 5 and 0 give two calls, on at 2 and off at the last 0.
  if (const bool fire = count >= 1; fire != std::exchange(_isShooting, fire)) ChangeSoliderFire(fire);
}

void SoliderManager::ChangeSoliderFire(bool fire) {
  for (const Ref<Solider>& solider : _soliders) solider->Fire(fire);
  if (fire) SoundManager::Ins()->PlayMusicByType(Random::Range(0, 2) == 0 ? MusicType::Fire : MusicType::Attack);
}

void SoliderManager::NewSoliderToFire(Solider& solider) const {
  if (_isShooting) solider.Fire(true);
}

void SoliderManager::WalkToTarget(Vec3 pos) {
  // Comes before the walk, because Fire(false) starts a turn to rest that StartWalk then kills.
  ChangeSoliderFire(false);
  for (const Ref<Solider>& solider : _soliders) solider->WalkTarget(pos);
}

void SoliderManager::ComeFromHole(Vec3 pos) {
  for (const Ref<Solider>& solider : _soliders) solider->ComeFromHole(pos);
}

int SoliderManager::GetAreaSoliderTotalAttackPower() const {
  double total = 0;
  // Summed as a double so that a large total cannot wrap around before Saturate clamps it.
  for (const Ref<Solider>& solider : _soliders) total += solider->AttackPower();
  return Saturate(total);
}

Ref<Solider> SoliderManager::GetCloseSoliderByPos(Vec3 pos) const { return NearestLiving(_soliders, pos, 999); }

Vec3 SoliderManager::GetRandomStandPos() const { return Random::Pick(_soliderPoses)->Object().Position(); }

}  // namespace barricade
