// The "$" forms in a template's attribute values: see Markup.h.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Markup.h"

namespace engine {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Fails at `place` on an unknown parameter or a malformed sum.
std::string Substitute(std::string_view text, const Parameters& parameters, const SourcePlace& place);

}  // namespace engine
