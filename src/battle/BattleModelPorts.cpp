/*
 * Turns the model's requests into calls on the battle's singletons. Soldiers cross the border as
 * Ref<Component>, so that the model need not know Solider, and are cast back here. Inserting a
 * soldier, asking whether a battle is on and updating the barrier allow for a missing manager; the
 * other calls need theirs to exist.
 */
#include "battle/BattleModelPorts.h"

#include "battle/flow/GameManager.h"
#include "battle/skills/SkillManager.h"
#include "battle/stage/BarrierManager.h"
#include "battle/stage/PoolManager.h"
#include "battle/units/Solider.h"
#include "battle/units/SoliderManager.h"

namespace barricade {

Ref<Component> BattleModelPorts::InsertASolider(std::shared_ptr<HeroInfo> hero) {
  const Ref<SoliderManager> squad = SoliderManager::Ins();
  return squad ? squad->InsertASolider(std::move(hero)) : nullptr;
}

void BattleModelPorts::RemoveASolider(Ref<Component> solider, bool checkFail) {
  SoliderManager::Ins()->RemoveASolider(*solider.As<Solider>(), checkFail);
}

// The soldier must be a living Solider, as the result of the cast is used unchecked.
void BattleModelPorts::RefreshSolider(Ref<Component> solider, const HeroData& data) {
  solider.As<Solider>()->SetCharacterPropertyData(data, true);
}

void BattleModelPorts::ReleaseSkill(Ref<Component> solider, const ActiveSkillData& skill) {
  solider.As<Solider>()->ReleaseSkill(skill);
}

bool BattleModelPorts::IsPlaying() { return GameManager::Ins() && GameManager::Ins()->GameState == GameState::Play; }

void BattleModelPorts::StartGame(int level) { GameManager::Ins()->StartGame(level); }

void BattleModelPorts::UseSkill(const SkillData& skill) { SkillManager::Ins()->UseSkill(skill); }

void BattleModelPorts::UpdateBarrierLevel() {
  if (const Ref<BarrierManager> barriers = BarrierManager::Ins()) barriers->UpdateBarrierLevel();
}

void BattleModelPorts::Despawn(SceneObject& object) { PoolManager::Ins()->Despawn(object); }

}  // namespace barricade
