// The battle's answers to what the model asks.
#pragma once

#include "battle/flow/GameManager.h"
#include "battle/skills/SkillManager.h"
#include "battle/stage/BarrierManager.h"
#include "battle/stage/PoolManager.h"
#include "battle/units/Solider.h"
#include "battle/units/SoliderManager.h"
#include "model/Ports.h"

namespace barricade {

// `Rest` is a `ModelPorts` that answers for the shell and the screens.
template <class Rest>
class WithBattle : public Rest {
 public:
  // Returns null while there is no squad, so the caller must be ready to get no soldier back.
  Ref<Component> InsertASolider(std::shared_ptr<HeroInfo> hero) override {
    const Ref<SoliderManager> squad = SoliderManager::Ins();
    return squad ? squad->InsertASolider(std::move(hero)) : nullptr;
  }

  // The component has to be a Solider, such as InsertASolider returned, because the cast is
  // dereferenced at once.
  void RemoveASolider(Ref<Component> solider, bool checkFail) override {
    SoliderManager::Ins()->RemoveASolider(*solider.As<Solider>(), checkFail);
  }

  void RefreshSolider(Ref<Component> solider, const HeroData& data) override {
    solider.As<Solider>()->SetCharacterPropertyData(data, true);
  }

  void ReleaseSkill(Ref<Component> solider, const ActiveSkillData& skill) override {
    solider.As<Solider>()->ReleaseSkill(skill);
  }

  // False before the manager exists and in every state but Play, so also during the pause after a
  // victory, after a defeat and while levels are switched.
  bool IsPlaying() override { return GameManager::Ins() && GameManager::Ins()->GameState == GameState::Play; }

  // Needs a living GameManager, unlike IsPlaying, and raises the saved maximum level if this one
  // lies beyond it.
  void StartGame(int level) override { GameManager::Ins()->StartGame(level); }

  void UseSkill(const SkillData& skill) override { SkillManager::Ins()->UseSkill(skill); }

  void UpdateBarrierLevel() override {
    if (const Ref<BarrierManager> barriers = BarrierManager::Ins()) barriers->UpdateBarrierLevel();
  }

  void Despawn(SceneObject& object) override { PoolManager::Ins()->Despawn(object); }
};

}  // namespace barricade
