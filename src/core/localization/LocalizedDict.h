// The texts of the current language, by key.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/text/Format.h"

namespace barricade {

class LocalizedDict {
 public:
  static LocalizedDict& Ins();

  // Adds the table at that resource path, in the current language's folder if it is there.
  void Load(std::string_view dictionaryPath);
  void UnLoad() { Dict.clear(); }
  std::string Localized(std::string_view key, std::span<const FormatArg> args = {}) const;

  std::map<std::string, std::string, std::less<>> Dict;
};

}  // namespace barricade
