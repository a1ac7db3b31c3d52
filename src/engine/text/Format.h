// Numbers, dates and texts with "{0}" holes, written and read the way a culture does.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Enum.h"
#include "engine/text/BigInt.h"
#include "engine/text/Culture.h"

namespace engine {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value to be written: a text, a boolean ("True"), a number, or a named enumeration (its name).
class FormatArg {
 public:
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(std::string text) : value_(std::move(text)) {}
  FormatArg(const char* text) : value_(std::string(text)) {}
  FormatArg(char letter) : value_(std::string(1, letter)) {}
  template <std::same_as<bool> Bool>
  FormatArg(Bool value) : FormatArg(value ? "True" : "False") {}
  template <std::integral Int>
  requires(!std::same_as<Int, bool> && !std::same_as<Int, char>) FormatArg(Int value)
      : value_(static_cast<int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const BigInt& value) : value_(value) {}
  template <NamedEnum E>
  FormatArg(E value) : value_(EnumName(value)) {}

  std::string ToText(std::string_view format, const Culture& culture) const;

 private:
  std::variant<std::string, int64_t, float, double, BigInt> value_;
};

// A number's `format` is one of these; halves round away from zero, and a bad format throws FormatError.
//   ""                      at most 7 (float) or 15 (double) digits: 0.1, 1.234568E+07
//   "F2" "N0" "P1" "D3" "G4"   fixed, grouped, percent, zero-padded integer, significant digits
//   "0.##" "00" "#,0" "0.0%"   a picture of the digits
std::string ToText(const FormatArg& value, std::string_view format = {}, const Culture& culture = Culture::Current());

// Fills "{0}", "{1:F2}" and "{2,5}"; "{{" and "}}" are braces. Throws FormatError on a malformed or unmatched hole.
std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args,
                       const Culture& culture = Culture::Current());

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatWith(pattern, list);
}

// Writes the instant as it is in UTC; add the zone's offset first for local time. The pattern has yyyy yy MM M dd d
// HH H hh h mm m ss s tt, '/' for the culture's date separator and 'quoted' text. Empty means date and time.
std::string FormatDate(int64_t unixSeconds, std::string_view pattern = {}, const Culture& culture = Culture::Current());
// The reverse, for a text that matches the pattern exactly.
std::optional<int64_t> ParseDate(std::string_view text, std::string_view pattern = {},
                                 const Culture& culture = Culture::Current());

// All of these allow white space around the value, and numbers a leading sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// Group separators and an exponent are allowed; a value beyond the type's range gives nothing.
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Current());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Current());
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
