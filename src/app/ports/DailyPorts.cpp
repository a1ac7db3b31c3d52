/*
 * Opens the level, spin, sign, task, shop and settings dialogs, each through its static Show, so
 * that the code which asks through the ports needs no header of these screens.
 */
#include "app/ports/GamePorts.h"
#include "screens/rewards/LevelDialog.h"
#include "screens/settings/SettingDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/sign/SignDialog.h"
#include "screens/spin/SpinDialog.h"
#include "screens/tasks/TaskDialog.h"

namespace barricade {

void GamePorts::ShowLevelDialog() { LevelDialog::Show(); }

void GamePorts::ShowSpinDialog() { SpinDialog::Show(); }

void GamePorts::ShowSignDialog() { SignDialog::Show(); }

void GamePorts::ShowTaskDialog() { TaskDialog::Show(); }

void GamePorts::ShowShopDialog(int tab) { ShopDialog::Show(tab); }

void GamePorts::ShowSettingDialog() { SettingDialog::Show(); }

}  // namespace barricade
