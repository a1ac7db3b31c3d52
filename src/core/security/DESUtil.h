// DES-CBC with PKCS #7 padding. Keys and initialisation vectors have 8 characters.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/security/CipherError.h"

namespace barricade {

// Texts travel as Base64 and bytes raw. Only the Default… functions need an engine.
namespace DESUtil {
std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string EncryptBytes(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DecryptBytes(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DefaultEncrypt(std::string_view text);
std::string DefaultDecrypt(std::string_view text);
std::string DefaultEncryptBytes(std::string_view bytes);
std::string DefaultDecryptBytes(std::string_view bytes);
}  // namespace DESUtil

namespace DESFileUtil {
void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key, std::string_view iv);
std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string_view key,
                   std::string_view iv);
std::string ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
void DefaultWrite(const std::filesystem::path& path, std::string_view text);
std::string DefaultRead(const std::filesystem::path& path);
// From one text file to another.
void DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target);
void DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target);
}  // namespace DESFileUtil

}  // namespace barricade
