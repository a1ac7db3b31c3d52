/*
 * Opens the growth screens and links the battle to the dungeon dialog. The calls that change that
 * dialog look it up each time and do nothing once it is gone.
 */
#include "app/ports/GamePorts.h"
#include "screens/breakthrough/CrossAwardDialog.h"
#include "screens/breakthrough/CrossDialog.h"
#include "screens/dungeons/DungeonsDialog.h"
#include "screens/equipment/EquipDialog.h"
#include "screens/rebirth/RebirthDialog.h"
#include "screens/research/ResearchDialog.h"

namespace barricade {

void GamePorts::ShowResearchDialog() { ResearchDialog::Show(); }

void GamePorts::ShowEquipDialog() { EquipDialog::Show(); }

void GamePorts::ShowRebirthDialog() { RebirthDialog::Show(); }

void GamePorts::ShowCrossDialog(bool guide) { CrossDialog::Show(guide); }

void GamePorts::ShowCrossAward(int startLevel, int endLevel, std::function<void()> onDone) {
  CrossAwardDialog::Show(startLevel, endLevel, std::move(onDone));
}

void GamePorts::ShowDungeonsDialog() { DungeonsDialog::Show(); }

// Tells whether the dialog's singleton exists. GameManager asks this before it plays the defeat
// and plans the way out of a dungeon.
bool GamePorts::IsDungeonsDialogShown() { return static_cast<bool>(DungeonsDialog::Ins()); }

void GamePorts::SetDropsInfo(DungeonsType type, int floor) {
  if (const Ref<DungeonsDialog> dialog = DungeonsDialog::Ins()) dialog->SetDropsInfo(type, floor);
}

void GamePorts::DungeonFailTween() {
  if (const Ref<DungeonsDialog> dialog = DungeonsDialog::Ins()) dialog->DungeonFailTween();
}

// Leaves by the same handler as the quit button. The battle calls this a moment after a defeat,
// when the player may already have closed the dialog, hence the check.
void GamePorts::QuitDungeon() {
  if (const Ref<DungeonsDialog> dialog = DungeonsDialog::Ins()) dialog->OnQuitBtnClick();
}

}  // namespace barricade
