// The battle's answers to what the model asks. Whoever derives from it answers for the shell and the screens.
#pragma once

#include "model/Ports.h"

namespace barricade {

class BattleModelPorts : public ModelPorts {
 public:
  Ref<Component> InsertASolider(std::shared_ptr<HeroInfo> hero) override;
  void RemoveASolider(Ref<Component> solider, bool checkFail) override;
  void RefreshSolider(Ref<Component> solider, const HeroData& data) override;
  void ReleaseSkill(Ref<Component> solider, const ActiveSkillData& skill) override;
  bool IsPlaying() override;
  void StartGame(int level) override;
  void UseSkill(const SkillData& skill) override;
  void UpdateBarrierLevel() override;
  void Despawn(SceneObject& object) override;
};

}  // namespace barricade
