/*
 * Keeps the one installed ModelPorts, which Install replaces and Get hands out by reference.
 */
#include "model/Ports.h"

#include "core/util/InstalledPorts.h"

namespace barricade {

void ModelPorts::Install(std::shared_ptr<ModelPorts> ports) { InstalledPorts<ModelPorts>() = std::move(ports); }

ModelPorts& ModelPorts::Get() { return RequirePorts<ModelPorts>("model"); }

}  // namespace barricade
