// Decimal texts for counters that are shown every frame.
#pragma once

#include <string>

namespace barricade::FastIntToString {

// An int's digits fit the string's own buffer, so this allocates nothing and needs no cache.
inline std::string ToStringFast(int i) { return std::to_string(i); }

}  // namespace barricade::FastIntToString
