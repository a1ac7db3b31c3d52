/*
 * Turns a value into text by way of its decimal digits, so that rounding and padding happen on
 * digits and not in binary. A number becomes a Decimal, `Write` chooses between the general, the
 * lettered and the picture format, and each of them fills in a Layout for `Digits`. `Digits`
 * rounds the Decimal it is given, so the sign has to be asked for after it. Texts, NaN and
 * infinities skip all this and ignore the format.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// A number as 0.digits times ten to the power `point`. The digits end in no zero, so 0 has none.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
  int point = 0;
  // What the general format keeps by default; 0 for an integer, which keeps all.
  int precision = 0;

  void TrimZeros() {
    // With nothing but zeros the search gives npos, and npos + 1 is 0, so the whole string goes.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) point = 0;
  }

  // Halves go away from zero.
  void RoundToDigits(int count) {
    // A negative count lies left of even the first digit's neighbour, so the number becomes 0. A
    // count of 0 can still round up: 0.6 becomes "1" with point 1.
    if (count >= std::ssize(digits)) return;
    const bool up = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (!up) return TrimZeros();
    // Nines at the end would carry, so they are dropped and the digit before them goes up: "1996"
    // cut to three digits becomes "2". If all were nines, a new 1 appears one place higher, as
    // when 9.96 becomes 10.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }

  // Any place outside the stored digits is a zero, which gives both leading and trailing padding.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  // A number rounded away to nothing has no minus: -0.001 as "F2" is 0.00.
  std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }
};

// "-1200" becomes the digits "12" with point 4. `precision` stays 0, which marks an integer from
// here on.
Decimal FromInteger(const std::string& text) {
  Decimal number{.negative = text.starts_with('-')};
  number.digits = text.substr(number.negative);
  number.point = static_cast<int>(number.digits.size());
  number.TrimZeros();
  return number;
}

// 1234.5 at precision 7 prints as 1.234500e+03, which gives "12345" with point 4. Digits beyond
// the precision are lost here, so a longer format such as "F20" shows zeros for them.
Decimal FromReal(double value, int precision) {
  const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);
  const size_t exponent = text.find('e');
  Decimal number{value < 0, ReplaceAll(text.substr(0, exponent), ".", ""), std::stoi(text.substr(exponent + 1)) + 1,
                 precision};
  number.TrimZeros();
  return number;
}

// The minimums pad with zeros; `maxFraction` is the place where rounding happens.
struct Layout {
  int minWhole = 1;
  int minFraction = 0;
  int maxFraction = 0;
  bool grouped = false;
};

// Without the sign, which is only known once the number has been rounded here.
std::string Digits(Decimal& number, const Layout& layout, const Culture& culture) {
  // Rounding comes first because it can lengthen the whole part: 9.96 to one place is 10.0.
  number.RoundToDigits(number.point + layout.maxFraction);
  std::string text;
  // `place` counts down to 1 at the units. With grouping, a separator follows places 4, 7 and so
  // on.
  for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (layout.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
  }
  // The digits left after the point, or more if the layout asks for padding. Negative for a number
  // such as 1200, which then gets no separator.
  const int fraction = std::max(layout.minFraction, static_cast<int>(number.digits.size()) - number.point);
  if (fraction > 0) text += culture.decimalSeparator;
  for (int place = 0; place < fraction; ++place) text += number.DigitAt(number.point + place);
  return text;
}

std::string Signed(Decimal number, const Layout& layout, const Culture& culture) {
  const std::string digits = Digits(number, layout, culture);
  return number.Sign() + digits;
}

// Zero must keep its point at 0, or it would be written as "00".
Decimal AsPercentage(Decimal number) {
  if (!number.digits.empty()) number.point += 2;
  return number;
}

// A precision of 0 keeps every digit and never uses an exponent. Otherwise 12345678 at 7 digits
// has exponent 7, which is too large for plain writing, and becomes 1.234568E+07.
std::string General(Decimal number, int precision, const Culture& culture) {
  constexpr int SmallestPlainExponent = -4;
  if (precision > 0) number.RoundToDigits(precision);
  const int exponent = number.point - 1;
  const bool plain = precision == 0 || (exponent >= SmallestPlainExponent && exponent < precision);
  if (!plain) number.point = 1;
  // Wide enough that nothing is rounded a second time: 0.0001234567 has 7 digits but needs 10
  // places, and 11 are allowed.
  const std::string text = Signed(number, {.maxFraction = precision - SmallestPlainExponent}, culture);
  return plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

std::string Standard(const Decimal& number, char letter, std::optional<int> size, const Culture& culture) {
  const int places = size.value_or(2);
  switch (std::toupper(letter)) {
    case 'G':
      // An absent size compares as less than 0, so "G" and "G0" both use the number's own
      // precision.
      return General(number, size > 0 ? *size : number.precision, culture);
    case 'F':
      return Signed(number, {1, places, places}, culture);
    case 'N':
      return Signed(number, {1, places, places, true}, culture);
    case 'P':
      return Signed(AsPercentage(number), {1, places, places, true}, culture).append(culture.percentSuffix);
    case 'D':
      // A real number has a precision above 0, so it drops out of the switch to the throw, like an
      // unknown letter.
      if (number.precision == 0) return Signed(number, {std::max(size.value_or(1), 1)}, culture);
  }
  throw FormatError(fmt::format("The format {} does not fit this number", letter));
}

// One run of "0#,." with any text before and after it.
std::string Picture(Decimal number, std::string_view format, const Culture& culture) {
  const size_t first = format.find_first_of("0#.");
  if (first == std::string_view::npos) throw FormatError(fmt::format("The format {} has no digits", format));
  const size_t end = std::min(format.find_first_not_of("0#.,", first), format.size());
  const std::vector<std::string_view> sides = Split(format.substr(first, end - first), '.');
  const std::string whole = ReplaceAll(sides[0], ",", "");
  const std::string_view fraction = sides.size() > 1 ? sides[1] : "";
  // Whole digits are padded from the first '0' on, fraction digits up to the last one: "#,##0.0#"
  // has at least one whole digit and one or two places. Without a '0' before the point, 0.5 is
  // written as ".5".
  const Layout layout{static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size())),
                      static_cast<int>(fraction.rfind('0') + 1), static_cast<int>(fraction.size()),
                      whole.size() != sides[0].size()};
  if (format.find('%') != std::string_view::npos) number = AsPercentage(number);
  const std::string digits = Digits(number, layout, culture);
  // The sign goes before the leading text, so -5 in the picture "$0" is "-$5". A '%' is copied
  // along with the text around the digits.
  return fmt::format("{}{}{}{}", number.Sign(), format.substr(0, first), digits, format.substr(end));
}

std::string Write(const Decimal& number, std::string_view format, const Culture& culture) {
  if (format.empty()) return General(number, number.precision, culture);
  // A size has to fit in a byte. A letter followed by anything else is taken as the start of a
  // picture.
  const std::optional<int> size = ParseNumber<uint8_t>(format.substr(1));
  const bool isStandard = std::isalpha(static_cast<unsigned char>(format[0])) && (size || format.size() == 1);
  return isStandard ? Standard(number, format[0], size, culture) : Picture(number, format, culture);
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const Culture& culture) const {
  return std::visit(
      [&]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else if constexpr (std::floating_point<T>) {
          if (std::isnan(value)) return "NaN";
          if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
          return Write(FromReal(value, std::same_as<T, float> ? 7 : 15), format, culture);
        } else {
          // Going through BigInt's decimal text gives integers of any length the same path.
          return Write(FromInteger(BigInt(value).get_str()), format, culture);
        }
      },
      value_);
}

std::string ToText(const FormatArg& value, std::string_view format, const Culture& culture) {
  return value.ToText(format, culture);
}

}  // namespace engine
