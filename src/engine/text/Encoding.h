// Bytes as text that is safe to store or send. Bytes are held in strings throughout the engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Skips white space. Nothing if the rest is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

// Keeps letters, digits and "-._~"; every other byte becomes %XX.
std::string PercentEncode(std::string_view bytes);
// Reads '+' as a space, as forms do, and keeps a '%' that starts no escape.
std::string PercentDecode(std::string_view text);

// Puts U+FFFD in place of whatever is not UTF-8.
std::string ToValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);
// Puts U+FFFD in place of a lone surrogate.
std::string ToUtf8(std::u16string_view text);

}  // namespace engine
