/*
 * Converts GMP integers from and to decimal text, doubles and fixed-width integers; numbers beyond
 * the target's range stop at its limits.
 */
#include "engine/text/BigInt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

template <class Int>
Int SaturateTo(const BigInt& value) {
  using Limits = std::numeric_limits<Int>;
  // Both limits are tested before get_si, which keeps only the low bits of what does not fit:
  // 3000000000 as an int gives 2147483647.
  if (value > Limits::max()) return Limits::max();
  return value < Limits::min() ? Limits::min() : static_cast<Int>(value.get_si());
}

}  // namespace

std::optional<BigInt> ParseBigInt(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  // Only one sign is taken off, so "+-5" fails the digit test below.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const BigInt size(std::string(text), 10);
  return negative ? BigInt(-size) : size;
}

std::string ToString(const BigInt& value) { return value.get_str(); }

// The clamp also turns infinities finite, as GMP cannot convert them.
BigInt BigIntFromDouble(double value) { return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest); }

int SaturateToInt(const BigInt& value) { return SaturateTo<int>(value); }
int64_t SaturateToLong(const BigInt& value) { return SaturateTo<int64_t>(value); }
double ToDouble(const BigInt& value) { return abs(value) > Largest ? sgn(value) * Largest : value.get_d(); }

}  // namespace engine
