// The one call into OpenSSL's block ciphers that AES and DES share.
#pragma once

#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace barricade {

enum class CipherDirection { Decrypt = 0, Encrypt = 1 };
enum class CipherPadding { None = 0, Pkcs7 = 1 };

// Throws CipherError when key, vector or input do not fit the cipher.
std::string RunCipher(const EVP_CIPHER* cipher, CipherDirection direction, CipherPadding padding,
                      std::string_view input, std::string_view key, std::string_view iv);

// Throws CipherError when the text is not Base64.
std::string CipherBytesOf(std::string_view base64);

}  // namespace barricade
