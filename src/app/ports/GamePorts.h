// Answers every call that a subsystem makes to those above it. Each family of views has its part in a file of its own.
#pragma once

#include "battle/Ports.h"
#include "client/Ports.h"
#include "model/Ports.h"
#include "shell/Ports.h"

namespace barricade {

// What the model asks of the battle is left to `WithBattle`.
class GamePorts : public ClientPorts, public ModelPorts, public BattlePorts, public ShellPorts {
 public:
  // Installs one for all four subsystems.
  static void Connect();

  // GamePorts.cpp: the layers, sound and the main board.
  Ref<UIMod> MenuLayer() override;
  Event<>& OnLoadingFinish() override;
  void ShowTip(const std::string& text) override;
  void ShowWaitTip() override { ShowWaitTip(0); }
  void ShowWaitTip(float autoHide) override;
  void HideWaitTip() override;
  void GrantDiamonds(int amount) override;
  bool WasOrderGranted(const std::string& orderId) override;
  void NoteOrderGranted(const std::string& orderId) override;
  void SaveProgress() override;
  bool IsProgressSaveDue() override;
  void PauseMusic() override;
  void UnPauseMusic() override;
  void PlaySfx(const std::string& clipPath) override;
  float SfxVolume() override;
  Camera& UiCamera() override;
  SceneObject& Hud() override;
  void EnableUICamera(bool enable) override;
  Vec3 ButtonPosition(FunctionButton button) override;
  void ShowResult(ShowType type) override;
  void ShowDeadTip(bool isShow) override;

  // HudPorts.cpp: the board's widgets and the reward dialogs.
  void SetTaskPoint() override;
  void HideOnlineBox() override;
  void AddCoinByTween(const BigInt& coins) override { AddCoinByTween(coins, Vec3(0), true); }
  void AddCoinByTween(const BigInt& amount, Vec3 startPos, bool isHeavyEffect) override;
  void AddDiamondByTween(int amount) override;
  void ShowGetItemDialog(const std::vector<Item>& items) override;
  void ShowNextGetItemDialog(const std::vector<Item>& items) override;
  void ShowGetStarDialog() override;

  // GuidePorts.cpp: the guide and the offers.
  void SetGuideType() override;
  bool InGuide(GuideType type) override;
  void ClickShoot() override;
  void ShowUnlockFunctionDialog(const FunctionInfo& info) override;
  void ShowOfflineDialog(int64_t offlineTime, bool offlineFight) override;
  void ShowTarloAdDialog(std::function<void(bool)> onReward) override;

  // HeroPorts.cpp
  void ShowTeamDialog() override;
  void ShowPackageDialog() override;

  // UpgradePorts.cpp
  void ShowResearchDialog() override;
  void ShowEquipDialog() override;
  void ShowRebirthDialog() override;
  void ShowCrossDialog(bool guide) override;
  void ShowCrossAward(int startLevel, int endLevel, std::function<void()> onDone) override;
  void ShowDungeonsDialog() override;
  bool IsDungeonsDialogShown() override;
  void SetDropsInfo(DungeonsType type, int floor) override;
  void DungeonFailTween() override;
  void QuitDungeon() override;

  // DailyPorts.cpp
  void ShowLevelDialog() override;
  void ShowSpinDialog() override;
  void ShowSignDialog() override;
  void ShowTaskDialog() override;
  void ShowShopDialog(int tab) override;
  void ShowSettingDialog() override;
};

}  // namespace barricade
