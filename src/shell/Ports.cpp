#include "shell/Ports.h"

#include <stdexcept>

#include "engine/base/Global.h"

namespace barricade {

void ShellPorts::Install(std::shared_ptr<ShellPorts> ports) { Global<std::shared_ptr<ShellPorts>>() = std::move(ports); }

ShellPorts& ShellPorts::Get() {
  const auto& ports = Global<std::shared_ptr<ShellPorts>>();
  if (!ports) throw std::logic_error("The shell's ports are not installed");
  return *ports;
}

}  // namespace barricade
