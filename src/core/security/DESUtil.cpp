#include "core/security/DESUtil.h"

// Only the deprecated interface offers the test for weak keys.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <algorithm>

#include "core/Prelude.h"
#include "core/security/Cipher.h"
#include "core/security/CipherKeys.h"
#include "engine/storage/Files.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

std::string OneBytePerCharacter(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) bytes += unit < 0x80 ? static_cast<char>(unit) : '?';
  return bytes;
}

void CheckKey(std::string_view key) {
  DES_cblock block;
  if (key.size() != sizeof block) throw CipherError("A DES key has 8 characters");
  std::ranges::copy(key, block);
  DES_set_odd_parity(&block);
  if (DES_is_weak_key(&block)) throw CipherError("The DES key is weak");
}

// OpenSSL 3 has no single DES by default; triple DES with one key three times gives the same bytes.
std::string RunDes(CipherDirection direction, std::string_view input, std::string_view key, std::string_view iv) {
  const std::string single = OneBytePerCharacter(key);
  CheckKey(single);
  return RunCipher(EVP_des_ede3_cbc(), direction, CipherPadding::Pkcs7, input, single + single + single,
                   OneBytePerCharacter(iv));
}

}  // namespace

namespace DESUtil {

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return ToBase64(EncryptBytes(text, key, iv));
}

std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return ToValidUtf8(DecryptBytes(CipherBytesOf(text), key, iv));
}

std::string EncryptBytes(std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunDes(CipherDirection::Encrypt, bytes, key, iv);
}

std::string DecryptBytes(std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunDes(CipherDirection::Decrypt, bytes, key, iv);
}

std::string DefaultEncrypt(std::string_view text) { return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV()); }
std::string DefaultDecrypt(std::string_view text) { return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV()); }

std::string DefaultEncryptBytes(std::string_view bytes) {
  return EncryptBytes(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DefaultDecryptBytes(std::string_view bytes) {
  return DecryptBytes(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace DESUtil

namespace DESFileUtil {

void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key, std::string_view iv) {
  ReplaceFile(path, DESUtil::Encrypt(text, key, iv));
}

std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
  return DESUtil::Decrypt(ReadFile(path), key, iv);
}

void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string_view key,
                   std::string_view iv) {
  ReplaceFile(path, DESUtil::EncryptBytes(bytes, key, iv));
}

std::string ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
  return DESUtil::DecryptBytes(ReadFile(path), key, iv);
}

void DefaultWrite(const std::filesystem::path& path, std::string_view text) {
  ReplaceFile(path, DESUtil::DefaultEncrypt(text));
}

std::string DefaultRead(const std::filesystem::path& path) { return DESUtil::DefaultDecrypt(ReadFile(path)); }

void DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  DefaultWrite(target, ReadFile(path));
}

void DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  ReplaceFile(target, DefaultRead(path));
}

}  // namespace DESFileUtil
}  // namespace barricade
