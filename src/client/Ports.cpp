#include "client/Ports.h"

#include "core/util/InstalledPorts.h"

namespace barricade {

void ClientPorts::Install(std::shared_ptr<ClientPorts> ports) { InstalledPorts<ClientPorts>() = std::move(ports); }

ClientPorts& ClientPorts::Get() { return RequirePorts<ClientPorts>("client"); }

bool ClientPorts::IsInstalled() { return InstalledPorts<ClientPorts>() != nullptr; }

}  // namespace barricade
