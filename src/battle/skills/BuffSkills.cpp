// The hero skills that strengthen a soldier. Only templates name them.
#include "battle/skills/SoliderSkill.h"
#include "battle/units/Solider.h"
#include "battle/units/SoliderManager.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// The soldier fires faster.
class QuickShoot : public SoliderSkill {
  Routine AttackEnemy() override {
    Object().SetPosition(solider->Object().Position());
    solider->InfluenceByActiveSkill(BuffType::InfluenceAttackInterval, skillData->BuffArgs, skillData->BuffTime);
    co_return;
  }
};
REGISTER_COMPONENT(QuickShoot);

// Any one of the squad hits harder.
class EnergyPotion : public SoliderSkill {
  Routine AttackEnemy() override {
    const std::vector<Ref<Solider>>& squad = SoliderManager::Ins()->GetAllSoliderInArea();
    if (squad.empty()) co_return;
    Solider& lucky = *Random::Pick(squad);
    Object().SetPosition(lucky.Object().Position());
    lucky.InfluenceByActiveSkill(BuffType::InfluencePower, skillData->BuffArgs, skillData->BuffTime);
  }
};
REGISTER_COMPONENT(EnergyPotion);

}  // namespace
}  // namespace barricade
