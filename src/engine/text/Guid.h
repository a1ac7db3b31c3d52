// Unique names for sessions, orders and devices.
#pragma once

#include <string>

namespace engine {

// A version 4 GUID in lower case, with hyphens. It comes from the engine's random source, so it is no secret.
std::string NewGuid();

}  // namespace engine
