/*
 * Opens the team and bag screens, the bag with a null argument to its Show.
 */
#include "app/ports/GamePorts.h"
#include "screens/bag/PackageDialog.h"
#include "screens/team/TeamDialog.h"

namespace barricade {

void GamePorts::ShowTeamDialog() { TeamDialog::Show(); }

void GamePorts::ShowPackageDialog() { PackageDialog::Show(nullptr); }

}  // namespace barricade
