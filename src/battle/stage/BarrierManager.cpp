/*
 * Keeps at most one barrier standing in front of the squad. Area start rebuilds it from the
 * researched level and area clear removes it, while a research change does one or the other
 * depending on the game state. A rebuilt barrier starts with its full count of strikes, whatever
 * the old one had left.
 */
#include "battle/stage/BarrierManager.h"

#include "battle/Ports.h"
#include "battle/stage/PoolManager.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"
#include "engine/reflect/Type.h"
#include "model/services/Services.h"
#include "model/upgrades/ResearchService.h"

namespace barricade {
namespace {

constexpr float ExplosionTime = 2;

}  // namespace

REGISTER_COMPONENT(Barrier);
REGISTER_COMPONENT(BarrierManager);

bool Barrier::Hurt(int /*damage*/, float /*hitRate*/, float /*critRate*/, float /*damageArgs*/, bool forceDead) {
  // Strikes can still arrive between `Destroy` and the actual removal; they report the barrier as
  // gone without a second explosion or sound.
  if (isDestorying) return true;
  // Level 1 stands 10 + 0 * 5 = 10 strikes: nine return false and the tenth breaks it. Level 3
  // stands 20.
  if (--_remainTimes > 0 && !forceDead) return false;
  isDestorying = true;
  // Timed from outside: a timer of its own would stop for good if the view were left in the meantime.
  LoadPrefab(PrefabsPath::GetBarrierExplosion)->Clone(Object().Parent())->DestroyAfter(ExplosionTime);
  BattlePorts::Get().PlaySfx("Audio/BarrierBreak");
  Object().Destroy();
  return true;
}

void BarrierManager::InitBarrier(int level) {
  // Cleared before the level is checked, so level 0 also takes away a barrier that stands.
  ClearBarrier();
  if (level < 1) return;
  curBarrier = LoadPrefab(PrefabsPath::GetBarrier(level))->Clone(SceneView::Current().BarrierPos)->Get<Barrier>();
  curBarrier->Init(GetBarrierDefenseTimes(level));
  curBarrier->Object().SetLocalPosition(Vec3(0));
}

void BarrierManager::UpdateBarrierLevel() {
  const GameState state = GameManager::Ins()->GameState;
  state == GameState::LevelSwitch || state == GameState::Wait ? ClearBarrier() : BuildResearched();
}

void BarrierManager::BuildResearched() { InitBarrier(Saturate(Services::Research().GetValue(ResearchType::Obstacle))); }

void BarrierManager::ClearBarrier() {
  if (curBarrier) curBarrier->Object().DestroyNow();
}

}  // namespace barricade
