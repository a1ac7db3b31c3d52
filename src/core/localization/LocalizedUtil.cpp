#include "core/localization/LocalizedUtil.h"

#include <algorithm>

#include "core/localization/LocalizedDict.h"
#include "engine/base/Strings.h"
#include "engine/text/Encoding.h"

namespace barricade::LocalizedUtil {

std::string ToLocalized(std::string_view key, std::span<const FormatArg> args) {
  return LocalizedDict::Ins().Localized(key, args);
}

std::string ReplaceNewLine(std::string_view text) {
  std::string replaced(text);
  for (const char* lineEnd : {"\r\n", "\r", "\n"}) replaced = ReplaceAll(replaced, lineEnd, NEWLINE_PLACEHOLDER);
  return replaced;
}

std::string RecoverNewLine(std::string_view text) { return ReplaceAll(text, NEWLINE_PLACEHOLDER, "\r\n"); }

bool ContainChinese(std::string_view text) {
  return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit >= u'\u4e00' && unit <= u'\u9fa5'; });
}

bool ContainChineseOrEnglish(std::string_view text) {
  return ContainChinese(text) || std::ranges::any_of(ToLower(text), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace barricade::LocalizedUtil
