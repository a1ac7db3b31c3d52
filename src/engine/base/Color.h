// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // Reads "#rgb", "#rrggbb", "#rrggbbaa", or a name of the palette with an optional alpha: "amber", "ink/0.6".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

// The game's palette. Templates and colour tags know these by their names in lower case.
namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Ink = Color::Hex(0x141a26);
inline constexpr Color Well = Color::Hex(0x182033);
inline constexpr Color Panel = Color::Hex(0x232e45);
inline constexpr Color Card = Color::Hex(0x33425f);
inline constexpr Color Line = Color::Hex(0x4a5d84);
inline constexpr Color Muted = Color::Hex(0x9fb0cf);
inline constexpr Color Paper = Color::Hex(0xf4f1e8);
inline constexpr Color Amber = Color::Hex(0xffb627);
inline constexpr Color Green = Color::Hex(0x5fd35f);
inline constexpr Color Blue = Color::Hex(0x3fa7ff);
inline constexpr Color Violet = Color::Hex(0xb06bff);
inline constexpr Color Red = Color::Hex(0xff4d4d);
}  // namespace colors

}  // namespace engine
