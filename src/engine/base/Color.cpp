/*
 * Reads colours from text, as hex digits after '#' or as a palette name, either with an optional
 * "/alpha" at the end. Text that fits neither form gives nothing.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <utility>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> Palette[] = {
    {"white", colors::White}, {"black", colors::Black},   {"clear", colors::Clear}, {"ink", colors::Ink},
    {"well", colors::Well},   {"panel", colors::Panel},   {"card", colors::Card},   {"line", colors::Line},
    {"muted", colors::Muted}, {"paper", colors::Paper},   {"amber", colors::Amber}, {"green", colors::Green},
    {"blue", colors::Blue},   {"violet", colors::Violet}, {"red", colors::Red},     {"yellow", Color::Hex(0xffeb04)}};

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  // Rejects digits followed by anything else, as in "12g", and values too big for 32 bits.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  switch (digits.size()) {
    case 3:
      // Each digit is a channel out of 15: "fb0" gives 15/15, 11/15 and 0.
      return Color{(value >> 8) / 15.0f, (value >> 4 & 15) / 15.0f, (value & 15) / 15.0f, 1};
    case 6:
      return Color::Hex(value);
    case 8:
      // "ffb62780" splits into ffb627 and an alpha of 128/255, about 0.5.
      return Color::Hex(value >> 8, (value & 255) / 255.0f);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  // Splits at the last slash and reads the left part by the same rules. The alpha after it
  // replaces the colour's own, so "#ff000080/1" is opaque.
  if (const size_t slash = text.rfind('/'); slash != text.npos) {
    const auto color = Parse(text.substr(0, slash));
    const auto alpha = ParseNumber<float>(text.substr(slash + 1));
    return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
  }
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, color] : Palette) {
    if (name == text) return color;
  }
  return std::nullopt;
}

}  // namespace engine
