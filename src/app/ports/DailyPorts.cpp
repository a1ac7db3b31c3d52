#include "app/ports/GamePorts.h"

namespace barricade {

void GamePorts::ShowLevelDialog() {}

void GamePorts::ShowSpinDialog() {}

void GamePorts::ShowSignDialog() {}

void GamePorts::ShowTaskDialog() {}

void GamePorts::ShowShopDialog(int /*tab*/) {}

void GamePorts::ShowSettingDialog() {}

}  // namespace barricade
