// The driver's command language.
#pragma once

#include <string_view>

#include "core/json/Json.h"
#include "drive/CommandError.h"

namespace barricade {

class Driver;

// Returns what the answer holds besides "ok".
JObject RunCommand(Driver& driver, std::string_view line);

}  // namespace barricade
