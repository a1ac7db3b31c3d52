#include "app/ports/GamePorts.h"

namespace barricade {

void GamePorts::SetGuideType() {}

bool GamePorts::InGuide(GuideType /*type*/) { return false; }

void GamePorts::ClickShoot() {}

void GamePorts::ShowUnlockFunctionDialog(const FunctionInfo& /*info*/) {}

void GamePorts::ShowOfflineDialog(int64_t /*offlineTime*/, bool /*offlineFight*/) {}

void GamePorts::ShowTarloAdDialog(std::function<void(bool)> /*onReward*/) {}

}  // namespace barricade
