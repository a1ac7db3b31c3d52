#include "app/ports/GamePorts.h"

namespace barricade {

void GamePorts::SetTaskPoint() {}

void GamePorts::HideOnlineBox() {}

void GamePorts::AddCoinByTween(const BigInt& /*amount*/, Vec3 /*startPos*/, bool /*isHeavyEffect*/) {}

void GamePorts::AddDiamondByTween(int /*amount*/) {}

void GamePorts::ShowGetItemDialog(const std::vector<Item>& /*items*/) {}

void GamePorts::ShowGetStarDialog() {}

}  // namespace barricade
