// The "$" forms in a template's attribute values: see Markup.h.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Markup.h"

namespace engine {

using Parameters = std::map<std::string, std::string, std::less<>>;

// The longest value that a template may work out. Shipped values stay under a thousand characters.
constexpr size_t MaxValueLength = 64 << 10;

// Fails at `place` on an unknown parameter or a malformed sum, and on a result longer than `limit`, before it is
// made. `read`, if given, gets the names of the parameters that the text used, in order.
std::string Substitute(std::string_view text, const Parameters& parameters, const SourcePlace& place,
                       std::vector<std::string_view>* read = nullptr, size_t limit = MaxValueLength);

}  // namespace engine
