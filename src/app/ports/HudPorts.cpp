/*
 * Carries rewards and reminders to the main board's widgets and the reward dialogs. The menu and
 * the online box are looked up first and skipped when they do not exist, while the coin, diamond
 * and dialog calls go to static functions of their classes.
 */
#include "app/ports/GamePorts.h"
#include "shell/mainboard/CurrentCoin.h"
#include "shell/mainboard/CurrentDiamond.h"
#include "shell/mainboard/MenuController.h"
#include "shell/mainboard/OnlineBox.h"
#include "shell/rewards/GetItemDialog.h"
#include "shell/rewards/GetStarDialog.h"

namespace barricade {

void GamePorts::SetTaskPoint() {
  if (const Ref<MenuController> menu = MenuController::Ins()) menu->SetTaskPoint();
}

void GamePorts::HideOnlineBox() {
  if (const Ref<OnlineBox> box = OnlineBox::Ins()) box->Object().SetActive(false);
}

void GamePorts::AddCoinByTween(const BigInt& amount, Vec3 startPos, bool isHeavyEffect) {
  CurrentCoin::AddCoinByTween(amount, startPos, isHeavyEffect);
}

void GamePorts::AddDiamondByTween(int amount) { CurrentDiamond::AddDiamondByTween(amount); }

void GamePorts::ShowGetItemDialog(const std::vector<Item>& items) { GetItemDialog::Show(items); }

void GamePorts::ShowNextGetItemDialog(const std::vector<Item>& items) { GetItemDialog::ShowNext(items); }

void GamePorts::ShowGetStarDialog() { GetStarDialog::Show(); }

}  // namespace barricade
