// Integers of any size, for amounts that outgrow 64 bits.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Division cuts towards zero. Never keep an expression in `auto`: it refers to its operands.
using BigInt = mpz_class;

// Decimal digits with an optional sign and white space around them.
std::optional<BigInt> ParseBigInt(std::string_view text);
std::string ToString(const BigInt& value);

// Cuts towards zero. NaN gives 0, and an infinity the largest finite double of its sign.
BigInt BigIntFromDouble(double value);
// These stop at the limits of their type.
int SaturateToInt(const BigInt& value);
int64_t SaturateToLong(const BigInt& value);
double ToDouble(const BigInt& value);

}  // namespace engine
