#include "client/account/AccountRules.h"

#include <regex>

#include "engine/text/Encoding.h"

namespace barricade::AccountRules {
namespace {

bool Matches(std::string_view text, const wchar_t* pattern) {
  const std::u16string units = engine::ToUtf16(text);
  return std::regex_match(std::wstring(units.begin(), units.end()), std::wregex(pattern));
}

}  // namespace

bool IsUsername(std::string_view text) { return Matches(text, L"^[a-zA-Z0-9_]{6,16}$"); }

// "=-_" is a range, which takes in '@' and the brackets but not the hyphen. Existing accounts rely on it.
bool IsPassword(std::string_view text) { return Matches(text, L"^[A-Za-z0-9+=-_.,<>?]{6,16}$"); }

bool IsCardName(std::string_view text) { return Matches(text, LR"(^[\u4E00-\u9FA5\uf900-\ufa2d·s]{2,20}$)"); }

bool IsCardId(std::string_view text) {
  constexpr const wchar_t* regCard =
      LR"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|)"
      LR"(^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{2}$)";
  return Matches(text, regCard);
}

}  // namespace barricade::AccountRules
