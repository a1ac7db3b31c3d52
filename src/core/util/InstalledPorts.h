// Where a subsystem keeps its ports: the calls that it makes upwards, as the layers above have implemented them.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Global.h"

namespace barricade {

template <class Ports>
std::shared_ptr<Ports>& InstalledPorts() {
  return Global<std::shared_ptr<Ports>>();
}

// Throws, naming the subsystem, while none are installed.
template <class Ports>
Ports& RequirePorts(const char* subsystem) {
  const std::shared_ptr<Ports>& ports = InstalledPorts<Ports>();
  if (!ports) throw std::logic_error(std::string("The ") + subsystem + "'s ports are not installed");
  return *ports;
}

}  // namespace barricade
