#include "client/Ports.h"

#include "engine/base/Global.h"

namespace barricade {
namespace {

std::shared_ptr<ClientPorts>& Installed() { return Global<std::shared_ptr<ClientPorts>>(); }

}  // namespace

void ClientPorts::Install(std::shared_ptr<ClientPorts> ports) { Installed() = std::move(ports); }

ClientPorts& ClientPorts::Get() {
  if (!IsInstalled()) throw std::logic_error("No ClientPorts are installed");
  return *Installed();
}

bool ClientPorts::IsInstalled() { return Installed() != nullptr; }

}  // namespace barricade
