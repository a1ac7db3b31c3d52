/*
 * Fills the numbered holes of a pattern, such as "{0,5}", with arguments written for a culture.
 * FormatWith copies plain text and passes the inside of each hole to Fill; a malformed pattern
 * throws FormatError.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/text/Encoding.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// `hole` is what stands between the braces: index[,width][:format].
std::string Fill(std::string_view hole, std::span<const FormatArg> args, const Culture& culture) {
  const size_t colon = hole.find(':');
  // Only what precedes the first colon is split, so a format may contain commas.
  const std::vector<std::string_view> head = Split(hole.substr(0, colon), ',');
  const std::optional<size_t> index = ParseNumber<size_t>(Trim(head[0]));
  const std::optional<int16_t> width = ParseNumber<int16_t>(head.size() > 1 ? Trim(head[1]) : "0");
  if (!index || *index >= args.size() || !width || head.size() > 2) {
    throw FormatError(fmt::format("{{{}}} cannot be filled from {} values", hole, args.size()));
  }
  std::string text = args[*index].ToText(colon == std::string_view::npos ? "" : hole.substr(colon + 1), culture);
  if (*width == 0) return text;
  // Width counts UTF-16 units, not bytes. "abc" gets two spaces before it at width 5 and after it
  // at -5; longer text is not cut.
  const std::string padding(std::max<ptrdiff_t>(std::abs(*width) - std::ssize(ToUtf16(text)), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args, const Culture& culture) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char letter = pattern[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
      // A doubled brace stands for one: "{{{0}}}" with 7 gives "{7}".
      text += pattern[++at];
    } else if (const size_t end = pattern.find('}', at); letter == '{' && end != std::string_view::npos) {
      text += Fill(pattern.substr(at + 1, end - at - 1), args, culture);
      // The loop's own step then passes the closing brace.
      at = end;
    } else {
      throw FormatError(fmt::format("A brace has no partner in \"{}\"", pattern));
    }
  }
  return text;
}

}  // namespace engine
