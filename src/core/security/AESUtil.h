// AES-CBC with zero padding, as Base64 text. Keys have 16, 24 or 32 bytes, initialisation vectors 16.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/security/CipherError.h"
#include "engine/net/WebForm.h"

namespace barricade {

// Only the Default… functions need an engine. Trailing zero bytes do not survive the round trip.
namespace AESUtil {
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
// Always gives valid UTF-8. A wrong key gives nonsense, not an error.
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
// The plain bytes as they are.
std::string DecryptInternal(std::string_view data, std::string_view key, std::string_view iv);
std::string DefaultEncrypt(std::string_view text);
std::string DefaultDecrypt(std::string_view text);
}  // namespace AESUtil

// The files always hold Base64 text.
namespace AESFileUtil {
void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key, std::string_view iv);
std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string_view key,
                   std::string_view iv);
std::string ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
}  // namespace AESFileUtil

namespace WWWFormAESExtention {
// Enciphers the value with the default key.
void AddFieldAES(WebForm& wwwForm, std::string_view field, std::string_view value);
// Enciphers the name too.
void AddFieldAESAll(WebForm& wwwForm, std::string_view field, std::string_view value);
}  // namespace WWWFormAESExtention

}  // namespace barricade
