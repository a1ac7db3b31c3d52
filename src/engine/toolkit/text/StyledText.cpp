/*
 * Turns UTF-8 into a list of characters that carry their colour, size and permitted line breaks.
 * ParseStyledText decodes the text, lets OpenTags consume the tags, and stamps the remaining
 * characters with what is open at that point. MarkBreaks comes last because a break depends on the
 * neighbours, which are known once the tags are gone.
 */
#include "engine/toolkit/text/StyledText.h"

#include <linebreak.h>
#include <utf8.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // False when `tag`, the text between the brackets, is not one.
  bool Read(std::string_view tag) {
    // A closing tag with nothing open returns false, and so does a value that cannot be read; the
    // caller then keeps the tag as text.
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    if (tag.starts_with("color=")) return Open(colors_, Color::Parse(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open(sizes_, ParseSize(ValueOf(tag)));
    return false;
  }

  StyledChar Apply(char32_t code) const {
    // The innermost open tag wins, and closing it brings back the one around it.
    return {code, colors_.empty() ? std::nullopt : std::optional(colors_.back()), sizes_.empty() ? 0 : sizes_.back()};
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  static std::optional<float> ParseSize(std::string_view text) {
    const std::optional<int> size = ParseNumber<int>(text);
    // An empty optional compares as less than 0, so `*size` is read only when there is a number.
    return size > 0 ? std::optional<float>(*size) : std::nullopt;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

void MarkBreaks(StyledText& text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  for (const StyledChar& character : text) codes.push_back(character.code);
  std::string breaks(text.size(), 0);
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  // Breaks that the library calls mandatory are not marked: the layout handles '\n' itself.
  for (size_t i = 0; i < text.size(); ++i) text[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    // The unchecked decoder is enough, as find_invalid has just vetted this stretch.
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codes));
    if (invalid == text.end()) break;
    codes += U'\uFFFD';
    // Skips a single byte, so a sequence cut short may give several U+FFFD: the bytes E2 82 alone
    // give two.
    next = invalid + 1;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
  return bytes;
}

StyledText ParseStyledText(std::string_view text, bool tags) {
  const std::u32string codes = DecodeUtf8(text);
  StyledText styled;
  OpenTags open;
  for (size_t i = 0; i < codes.size(); ++i) {
    // For "<size=40>" at i = 0, `end` is 8 and the 7 characters between are "size=40". If they are
    // no tag, just the '<' is kept and the scan goes on behind it, so a real tag further along is
    // still found.
    const size_t end = tags && codes[i] == '<' ? codes.find('>', i) : std::u32string::npos;
    if (end != std::u32string::npos && open.Read(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
      i = end;
    } else if (codes[i] != '\r') {
      styled.push_back(open.Apply(codes[i] == '\t' ? U' ' : codes[i]));
    }
  }
  if (!styled.empty()) MarkBreaks(styled);
  return styled;
}

}  // namespace engine
