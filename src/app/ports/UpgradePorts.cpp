#include "app/ports/GamePorts.h"

namespace barricade {

void GamePorts::ShowResearchDialog() {}

void GamePorts::ShowEquipDialog() {}

void GamePorts::ShowRebirthDialog() {}

void GamePorts::ShowCrossDialog(bool /*guide*/) {}

void GamePorts::ShowCrossAward(int /*startLevel*/, int /*endLevel*/, std::function<void()> /*onDone*/) {}

void GamePorts::ShowDungeonsDialog() {}

bool GamePorts::IsDungeonsDialogShown() { return false; }

void GamePorts::SetDropsInfo(DungeonsType /*type*/, int /*floor*/) {}

void GamePorts::DungeonFailTween() {}

void GamePorts::QuitDungeon() {}

}  // namespace barricade
