// A text taken apart into characters, with its tags applied and the places where a line may break.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;  // from a colour tag
  float size = 0;              // from a size tag; 0 without one
  bool mayBreakAfter = false;
};

using StyledText = std::vector<StyledChar>;

// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// With `tags`, reads <color=amber>, <color=#678eff> and <size=40>, which nest and end at </color> and </size>.
// Anything else in angle brackets is ordinary text.
StyledText ParseStyledText(std::string_view text, bool tags);

}  // namespace engine
