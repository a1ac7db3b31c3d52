// What the model asks of the battle, the shell and the screens, all of which lie above it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/BigInt.h"
#include "model/economy/FunctionInfo.h"
#include "model/economy/Item.h"

namespace barricade {

class HeroInfo;
class SkillData;
struct HeroData;
struct ActiveSkillData;

// The main board's buttons that a newly unlocked function points at.
enum class FunctionButton { DoubleAttack, World };

class ModelPorts {
 public:
  virtual ~ModelPorts() = default;

  // Must come before `Services::LoadServices`.
  static void Install(std::shared_ptr<ModelPorts> ports);
  // Throws while none is installed.
  static ModelPorts& Get();

  // The battle. A soldier is known here only as a component, which the hero keeps and hands back.

  // Puts a soldier for the hero on the field. An empty answer leaves the hero out of the fight.
  virtual Ref<Component> InsertASolider(std::shared_ptr<HeroInfo> hero) = 0;
  // The hero has already let go of the soldier. With `checkFail`, losing the last one fails the level.
  virtual void RemoveASolider(Ref<Component> solider, bool checkFail) = 0;
  virtual void RefreshSolider(Ref<Component> solider, const HeroData& data) = 0;
  virtual void ReleaseSkill(Ref<Component> solider, const ActiveSkillData& skill) = 0;
  // Whether the battle's state is `Play`.
  virtual bool IsPlaying() = 0;
  virtual void StartGame(int level) = 0;
  virtual void UseSkill(const SkillData& skill) = 0;
  virtual void UpdateBarrierLevel() = 0;
  // Returns an object to the battle's pool.
  virtual void Despawn(SceneObject& object) = 0;

  // The shell.

  // The loading board's finish hooks: raised once, when the battle scene is up.
  virtual Event<>& OnLoadingFinish() = 0;
  virtual void ShowTip(const std::string& text) = 0;
  virtual void ShowWaitTip(float autoHide) = 0;
  virtual void HideWaitTip() = 0;
  virtual void PauseMusic() = 0;
  virtual void UnPauseMusic() = 0;
  virtual void SetTaskPoint() = 0;
  virtual void HideOnlineBox() = 0;
  // Lets the guide layer take over the loaded guide. The last thing that loading does.
  virtual void SetGuideType() = 0;
  // In the world; zero while the main board is not shown.
  virtual Vec3 ButtonPosition(FunctionButton button) = 0;

  // Rewards. Whoever shows one also credits it.

  // From the middle of the screen, with the heavy effect.
  virtual void AddCoinByTween(const BigInt& coins) = 0;
  virtual void AddDiamondByTween(int amount) = 0;
  virtual void ShowGetItemDialog(const std::vector<Item>& items) = 0;
  // One of a series that comes while the player plays on, such as the floors of a dungeon run: it takes the place of
  // the last of the series while that is still open, so that the screen behind is never dimmed more than once.
  virtual void ShowNextGetItemDialog(const std::vector<Item>& items) = 0;

  // Dialogs. The model has already waited for the screen to be free.

  // With `offlineFight`, the dialog starts the battle.
  virtual void ShowOfflineDialog(int64_t offlineTime, bool offlineFight) = 0;
  virtual void ShowUnlockFunctionDialog(const FunctionInfo& info) = 0;
  virtual void ShowGetStarDialog() = 0;
  virtual void ShowSignDialog() = 0;
  virtual void ShowTaskDialog() = 0;
};

}  // namespace barricade
