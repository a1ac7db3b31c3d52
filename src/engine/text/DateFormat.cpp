/*
 * Writes and reads dates by a pattern of field letters, quoted text and other literals. Both
 * directions cut the pattern into the same pieces: FormatDate writes them one after another, while
 * ParseDate walks them along the text to fill a DateTime. ParseDate relies on FormatDate for its
 * final check, so a change to how a field is written also changes what is accepted.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// A run of one field letter, or else literal text.
struct Piece {
  char field = 0;
  size_t width = 0;
  std::string literal;

  // Such years are written modulo 100 and read as 2000 to 2099.
  bool IsShortYear() const { return field == 'y' && width <= 2; }
};

std::vector<Piece> Pieces(std::string_view given, const Culture& culture) {
  const std::string pattern =
      given.empty() ? fmt::format("{} {}", culture.shortDatePattern, culture.longTimePattern) : std::string(given);
  std::vector<Piece> pieces;
  for (size_t at = 0, next = 0; at < pattern.size(); at = next) {
    const char letter = pattern[at];
    next = at + 1;
    if (std::string_view("yMdHhmst").find(letter) != std::string_view::npos) {
      // A run that reaches the end of the pattern gives npos, which the minimum turns into the
      // size.
      next = std::min(pattern.find_first_not_of(letter, at), pattern.size());
      pieces.push_back({letter, next - at});
    } else if (letter == '\'') {
      // Without a closing quote npos + 1 wraps to 0, which the next line tests.
      next = pattern.find('\'', next) + 1;
      if (next == 0) throw FormatError("A quote has no partner in " + pattern);
      pieces.push_back({.literal = pattern.substr(at + 1, next - at - 2)});
    } else {
      pieces.push_back({.literal = letter == '/' ? std::string(culture.dateSeparator) : std::string(1, letter)});
    }
  }
  return pieces;
}

int& FieldOf(DateTime& date, char field) {
  switch (field) {
    case 'y':
      return date.year;
    case 'M':
      return date.month;
    case 'd':
      return date.day;
    case 'm':
      return date.minute;
    case 's':
      return date.second;
    // Both 'H' and 'h' land here; callers handle 't' before asking for a field.
    default:
      return date.hour;
  }
}

std::string Write(const Piece& piece, DateTime date, const Culture& culture) {
  if (!piece.field) return piece.literal;
  if (piece.field == 't') return std::string(date.hour < 12 ? culture.beforeNoon : culture.afterNoon);
  int value = FieldOf(date, piece.field);
  // The 12-hour clock has no 0: hour 0 gives 12, and 13 gives 1.
  if (piece.field == 'h') value = (value + 11) % 12 + 1;
  if (piece.IsShortYear()) value %= 100;
  return fmt::format("{:0{}}", value, piece.width);
}

}  // namespace

std::string FormatDate(int64_t unixSeconds, std::string_view pattern, const Culture& culture) {
  const DateTime date = DateTime::FromSeconds(unixSeconds);
  std::string text;
  for (const Piece& piece : Pieces(pattern, culture)) text += Write(piece, date, culture);
  return text;
}

// Picks the fields out loosely; writing the result again then shows whether the text was exact and the date real.
std::optional<int64_t> ParseDate(std::string_view text, std::string_view pattern, const Culture& culture) {
  DateTime date;
  bool afternoon = false;
  std::string_view rest = text;
  for (const Piece& piece : Pieces(pattern, culture)) {
    size_t length = piece.literal.size();
    if (piece.field == 't') {
      afternoon = rest.starts_with(culture.afterNoon);
      length = (afternoon ? culture.afterNoon : culture.beforeNoon).size();
    } else if (piece.field) {
      // Takes at least two digits if they are there, so a single "d" reads "15" as well as "5".
      length = std::min(rest.find_first_not_of("0123456789"), std::max<size_t>(piece.width, 2));
      const int value = ParseNumber<int>(rest.substr(0, length)).value_or(1);
      // 12 on the 12-hour clock becomes 0, so that adding 12 for the afternoon gives noon and not
      // 24.
      FieldOf(date, piece.field) = piece.field == 'h' ? value % 12 : value + (piece.IsShortYear() ? 2000 : 0);
    }
    // The text may end before the pattern does.
    rest.remove_prefix(std::min(length, rest.size()));
  }
  if (afternoon && date.hour < 12) date.hour += 12;
  const int64_t seconds = date.ToSeconds();
  // Under "dd" the text "7" is read as 7 but written as "07", so it is refused; so is text left
  // over at the end.
  return FormatDate(seconds, pattern, culture) == text ? std::optional(seconds) : std::nullopt;
}

}  // namespace engine
