/*
 * Runs a whole input through an OpenSSL cipher in one pass, and decodes Base64 for callers that
 * decrypt. Failures come out as CipherError.
 */
#include "core/security/Cipher.h"

#include <openssl/err.h>

#include <memory>

#include "core/Prelude.h"
#include "core/security/CipherError.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string RunCipher(const EVP_CIPHER* cipher, CipherDirection direction, CipherPadding padding,
                      std::string_view input, std::string_view key, std::string_view iv) {
  // OpenSSL gets bare pointers for key and vector and reads as many bytes as the cipher wants, so
  // a short one would be read past its end.
  if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher)) throw CipherError("The key has the wrong length");
  if (std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) {
    throw CipherError("The initialisation vector has the wrong length");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // With PKCS7 padding the output can outgrow the input by up to a block: 16 bytes become 32 under
  // AES.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* target = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  // The padding is set after the init, which resets the context, and before any data. Without
  // padding, the final step fails on an encrypting input that is not whole blocks, and on a
  // decrypting one too.
  if (!EVP_CipherInit(context.get(), cipher, Bytes(key), Bytes(iv), static_cast<int>(direction)) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), static_cast<int>(padding)) ||
      !EVP_CipherUpdate(context.get(), target, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), target + body, &tail)) {
    // OpenSSL queues its errors per thread, and a later call could take a leftover for its own.
    ERR_clear_error();
    throw CipherError("The cipher text is damaged, or belongs to another key");
  }
  output.resize(body + tail);
  return output;
}

std::string CipherBytesOf(std::string_view base64) {
  const std::optional<std::string> bytes = FromBase64(base64);
  if (!bytes) throw CipherError("The cipher text is not Base64");
  return *bytes;
}

}  // namespace barricade
