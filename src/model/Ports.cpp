#include "model/Ports.h"

namespace barricade {
namespace {

struct InstalledPorts {
  std::shared_ptr<ModelPorts> ports;
};

}  // namespace

void ModelPorts::Install(std::shared_ptr<ModelPorts> ports) { Global<InstalledPorts>().ports = std::move(ports); }

ModelPorts& ModelPorts::Get() {
  const std::shared_ptr<ModelPorts>& ports = Global<InstalledPorts>().ports;
  if (!ports) throw std::logic_error("The model's ports are not installed");
  return *ports;
}

}  // namespace barricade
