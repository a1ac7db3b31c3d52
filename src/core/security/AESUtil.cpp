/*
 * Turns strings, files and form fields into AES cipher text in Base64, and strings and files back.
 * The work ends in Encrypt and DecryptInternal, which add and trim the zero bytes themselves and
 * leave the cipher to RunCipher. A CipherError passes through to the caller.
 */
#include "core/security/AESUtil.h"

#include "core/security/Cipher.h"
#include "core/security/CipherKeys.h"
#include "engine/storage/Files.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

constexpr size_t BlockSize = 16;

std::string RunAes(CipherDirection direction, std::string_view input, std::string_view key, std::string_view iv) {
  // A key of any length but 16 or 24 falls to AES-256, and RunCipher then throws unless it has 32
  // bytes.
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                                                : EVP_aes_256_cbc();
  return RunCipher(cipher, direction, CipherPadding::None, input, key, iv);
}

}  // namespace

namespace AESUtil {

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
  std::string padded(data);
  // RunCipher adds no padding here, so the input must fill whole blocks: 5 bytes grow to 16 and 17
  // to 32, while 16 stay 16 and empty data stays empty.
  padded.resize((data.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
  return ToBase64(RunAes(CipherDirection::Encrypt, padded, key, iv));
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
  // Making the text valid can change bytes, so binary data has to go through DecryptInternal.
  return ToValidUtf8(DecryptInternal(data, key, iv));
}

std::string DecryptInternal(std::string_view data, std::string_view key, std::string_view iv) {
  std::string plain = RunAes(CipherDirection::Decrypt, CipherBytesOf(data), key, iv);
  // For "ab" and 14 zeros the last other byte is at 1, so erasing starts at 2. If all bytes are
  // zero, npos + 1 wraps to 0 and the result is empty.
  plain.erase(plain.find_last_not_of('\0') + 1);
  return plain;
}

std::string DefaultEncrypt(std::string_view text) { return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV()); }
std::string DefaultDecrypt(std::string_view text) { return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV()); }

}  // namespace AESUtil

namespace AESFileUtil {

void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key, std::string_view iv) {
  // Text and bytes are written alike, and differ only in reading.
  WriteAllBytes(path, text, key, iv);
}

std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
  return AESUtil::Decrypt(ReadFile(path), key, iv);
}

void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string_view key,
                   std::string_view iv) {
  ReplaceFile(path, AESUtil::Encrypt(bytes, key, iv));
}

std::string ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
  return AESUtil::DecryptInternal(ReadFile(path), key, iv);
}

}  // namespace AESFileUtil

namespace WWWFormAESExtention {

void AddFieldAES(WebForm& wwwForm, std::string_view field, std::string_view value) {
  wwwForm.AddField(field, AESUtil::DefaultEncrypt(value));
}

void AddFieldAESAll(WebForm& wwwForm, std::string_view field, std::string_view value) {
  // Only the name is enciphered here, since AddFieldAES does the value.
  AddFieldAES(wwwForm, AESUtil::DefaultEncrypt(field), value);
}

}  // namespace WWWFormAESExtention
}  // namespace barricade
