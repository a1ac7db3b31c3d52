#include "battle/Ports.h"

#include "engine/base/Global.h"

namespace barricade {

void BattlePorts::Install(std::shared_ptr<BattlePorts> ports) {
  Global<std::shared_ptr<BattlePorts>>() = std::move(ports);
}

BattlePorts& BattlePorts::Get() {
  const auto& ports = Global<std::shared_ptr<BattlePorts>>();
  if (!ports) throw std::logic_error("The battle's ports are not installed");
  return *ports;
}

}  // namespace barricade
