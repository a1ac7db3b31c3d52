/*
 * Reads numbers and booleans typed by people or stored as text, and answers with nothing instead
 * of throwing. Integers are trimmed and handed to `ParseNumber`; reals are first rewritten from
 * the culture's separators to the plain form that std::from_chars knows.
 */
#include <algorithm>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// std::from_chars takes no leading plus. "+-5" keeps its plus so that it is still refused.
std::string_view WithoutPlus(std::string_view text) {
  text = Trim(text);
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// Tells, for a number that is out of range, whether it is too close to zero rather than too large.
bool IsTiny(std::string_view number) {
  const size_t mark = std::min(number.find_first_of("eE"), number.size());
  const std::string_view mantissa = number.substr(0, mark);
  const std::string_view exponent = mark < number.size() ? number.substr(mark + 1) : "0";
  const std::optional<int> power = ParseInt(exponent);
  if (!power) return exponent.starts_with('-');
  const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mark));
  return point - static_cast<int64_t>(mantissa.find_first_of("123456789")) + *power < 0;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const Culture& culture) {
  text = WithoutPlus(text);
  const size_t point = text.find(culture.decimalSeparator);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point);
  const std::string whole = ReplaceAll(text.substr(0, point), culture.groupSeparator, "");
  // Keeps out "inf" and "nan", which std::from_chars would accept.
  if (whole.find_first_not_of("0123456789+-eE") != std::string::npos) return std::nullopt;
  const std::string number = whole + ReplaceAll(fraction, culture.decimalSeparator, ".");

  Real value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return std::nullopt;
  // std::from_chars reports both ends of the range with one error and leaves `value` at 0. So
  // "1e-400" reads as 0, while "1e400" gives nothing.
  const bool readable = error == std::errc() || (error == std::errc::result_out_of_range && IsTiny(number));
  return readable ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(WithoutPlus(text)); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(WithoutPlus(text)); }
std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
  return ParseReal<float>(text, culture);
}
std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
  return ParseReal<double>(text, culture);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace engine
