/*
 * Install fills the shared slot for the shell's ports, and Get requires it filled.
 */
#include "shell/Ports.h"

#include "core/util/InstalledPorts.h"

namespace barricade {

void ShellPorts::Install(std::shared_ptr<ShellPorts> ports) { InstalledPorts<ShellPorts>() = std::move(ports); }

ShellPorts& ShellPorts::Get() { return RequirePorts<ShellPorts>("shell"); }

}  // namespace barricade
