// How a language writes numbers and dates.
#pragma once

#include <string_view>

namespace engine {

struct Culture {
  std::string_view name;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
  // Follows a percentage, with the space that the language puts before it.
  std::string_view percentSuffix;
  std::string_view dateSeparator;
  std::string_view shortDatePattern;
  std::string_view longTimePattern;
  std::string_view beforeNoon;
  std::string_view afterNoon;

  // For files and messages, whatever the player's language.
  static const Culture& Invariant();
  // By a name such as "de-DE". Throws std::invalid_argument for one that is not known.
  static const Culture& Named(std::string_view name);

  // The engine's culture: "en-US" until it is set, and wherever no engine runs (a server's thread, a tool).
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
};

}  // namespace engine
