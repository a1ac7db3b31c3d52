/*
 * Keeps one shared host for the whole engine: installing another replaces it, and asking before
 * one is there throws.
 */
#include "engine/host/HostRuntime.h"

#include <stdexcept>

#include "engine/base/Global.h"

namespace engine {

void HostRuntime::Install(std::shared_ptr<HostRuntime> host) {
  Global<std::shared_ptr<HostRuntime>>() = std::move(host);
}

HostRuntime& HostRuntime::Current() {
  const auto& host = Global<std::shared_ptr<HostRuntime>>();
  if (!host) throw std::logic_error("No host application is installed");
  return *host;
}

}  // namespace engine
