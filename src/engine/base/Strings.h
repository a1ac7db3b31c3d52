// Small operations on UTF-8 text that do not depend on a language.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs of text between white space.
std::vector<std::string_view> SplitWords(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The whole text as a number with a decimal point, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace engine
