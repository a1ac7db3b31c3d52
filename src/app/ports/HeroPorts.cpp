#include "app/ports/GamePorts.h"

namespace barricade {

void GamePorts::ShowTeamDialog() {}

void GamePorts::ShowPackageDialog() {}

}  // namespace barricade
