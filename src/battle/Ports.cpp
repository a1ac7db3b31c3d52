/*
 * Keeps the installed BattlePorts in one shared slot, which Install replaces and Get reads.
 */
#include "battle/Ports.h"

#include "core/util/InstalledPorts.h"

namespace barricade {

void BattlePorts::Install(std::shared_ptr<BattlePorts> ports) { InstalledPorts<BattlePorts>() = std::move(ports); }

BattlePorts& BattlePorts::Get() { return RequirePorts<BattlePorts>("battle"); }

}  // namespace barricade
