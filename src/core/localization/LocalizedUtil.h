// Turns text keys into what the player reads.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/text/Format.h"

namespace barricade::LocalizedUtil {

// A line break in a text table.
inline constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

// The key's text with `args` in its "{0}" holes. A key that has no text is logged as an error and comes back as it is.
std::string ToLocalized(std::string_view key, std::span<const FormatArg> args = {});

template <class... Args>
std::string T(std::string_view key, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return ToLocalized(key, list);
}

std::string ReplaceNewLine(std::string_view text);
std::string RecoverNewLine(std::string_view text);
bool ContainChinese(std::string_view text);
bool ContainChineseOrEnglish(std::string_view text);

}  // namespace barricade::LocalizedUtil
