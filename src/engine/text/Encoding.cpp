/*
 * Converts bytes to and from hex, Base64 and percent escapes, and text between UTF-8 and UTF-16.
 * FromBase64 gives nothing for malformed input, while PercentDecode keeps a broken escape as it
 * stands and the Unicode functions put U+FFFD in place of what is invalid.
 */
#include "engine/text/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <utf8cpp/utf8.h>

#include <charconv>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The first 62 digits are exactly the letters and decimal digits.
constexpr std::string_view Alphanumerics = Base64Digits.substr(0, 62);

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<char> EscapedByte(std::string_view text) {
  uint8_t byte = 0;
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  const char* end = text.data() + 3;
  // Both digits must be used up: "%4G" stops after the 4 and gives nothing.
  return std::from_chars(text.data() + 1, end, byte, 16).ptr == end ? std::optional<char>(byte) : std::nullopt;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  std::string text;
  // As a signed char, a byte from 0x80 up would be written with a minus sign.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes, or part of them, make four digits, and EVP_EncodeBlock adds a zero byte: 4
  // bytes need 9, of which the resize keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits;
  for (const std::string_view word : SplitWords(text)) digits += word;
  // If there is nothing but padding, npos + 1 wraps to 0.
  const size_t end = digits.find_last_not_of('=') + 1;
  const size_t padding = digits.size() - end;
  // The last test finds a foreign character, or a '=' ahead of the final padding.
  if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Base64Digits) < end) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // EVP_DecodeBlock writes zero bytes for the padding: "QQ==" decodes to three bytes, and cutting
  // two leaves "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string PercentEncode(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    if (Alphanumerics.find(byte) != std::string_view::npos || byte == '-' || byte == '.' || byte == '_' ||
        byte == '~') {
      text += byte;
    } else {
      // A space becomes "%20", never '+', and a plus becomes "%2B", so PercentDecode restores
      // both.
      text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return text;
}

std::string PercentDecode(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const std::optional<char> escaped = EscapedByte(text);
    // A '%' without two hex digits stays: "100%" is unchanged.
    bytes += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(escaped ? 3 : 1);
  }
  return bytes;
}

std::string ToValidUtf8(std::string_view bytes) {
  if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
  std::string text;
  utf8::unchecked::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  // The unchecked conversion below does not test its input, so it must be made valid first.
  const std::string valid = ToValidUtf8(text);
  std::u16string units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  const auto isLead = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
  const auto isTrail = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };
  std::string bytes;
  while (!text.empty()) {
    const size_t length = text.size() > 1 && isLead(text[0]) && isTrail(text[1]) ? 2 : 1;
    // Half of a surrogate pair on its own has no UTF-8 form.
    if (length == 1 && (isLead(text[0]) || isTrail(text[0]))) {
      bytes += "\uFFFD";
    } else {
      utf8::unchecked::utf16to8(text.begin(), text.begin() + length, std::back_inserter(bytes));
    }
    text.remove_prefix(length);
  }
  return bytes;
}

}  // namespace engine
