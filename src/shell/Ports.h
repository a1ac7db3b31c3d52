// What the shell asks of the feature screens, which lie above it.
#pragma once

#include <memory>

#include "core/Prelude.h"

namespace barricade {

class ShellPorts {
 public:
  virtual ~ShellPorts() = default;

  static void Install(std::shared_ptr<ShellPorts> ports);
  // Throws while none is installed.
  static ShellPorts& Get();

  // Heroes.
  virtual void ShowTeamDialog() = 0;
  // The bag as a whole, not for a place in the team.
  virtual void ShowPackageDialog() = 0;

  // Upgrades.
  virtual void ShowResearchDialog() = 0;
  virtual void ShowEquipDialog() = 0;
  virtual void ShowDungeonsDialog() = 0;
  virtual void ShowRebirthDialog() = 0;
  virtual void ShowCrossDialog(bool guide) = 0;

  // Daily rewards, the shop and the settings.
  virtual void ShowLevelDialog() = 0;
  virtual void ShowSpinDialog() = 0;
  virtual void ShowSignDialog() = 0;
  virtual void ShowTaskDialog() = 0;
  virtual void ShowShopDialog(int tab) = 0;
  virtual void ShowSettingDialog() = 0;
};

}  // namespace barricade
