/*
 * Makes random secrets and turns passwords and tokens into texts that can be compared later. A
 * password is stored as salt, colon and hash, and checking one hashes the offer again with the
 * stored salt.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "engine/text/Encoding.h"

namespace barricade::Secrets {
namespace {

constexpr int SaltBytes = 16;
constexpr size_t HashBytes = 32;
// The costs are not part of the stored text, so changing one makes every password stored before
// fail to match.
constexpr uint64_t ScryptCost = 1 << 15;
constexpr uint64_t ScryptBlockSize = 8;
// This cost and block size need 128 * 32768 * 8 bytes, which is 32 MiB, plus small buffers, just
// over OpenSSL's default limit.
constexpr uint64_t ScryptMaxMemory = 64 << 20;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string SaltedHash(std::string_view password, std::string_view salt) {
  std::string hash(HashBytes, 0);
  if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), ScryptCost, ScryptBlockSize, 1,
                     ScryptMaxMemory, Bytes(hash), hash.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return std::string(salt) + ":" + engine::ToHex(hash);
}

}  // namespace

std::string RandomHex(int bytes) {
  std::string random(static_cast<size_t>(bytes), 0);
  if (RAND_bytes(Bytes(random), bytes) != 1) throw std::runtime_error("The system gives no random bytes");
  return engine::ToHex(random);
}

std::string HashPassword(std::string_view password) { return SaltedHash(password, RandomHex(SaltBytes)); }

bool PasswordMatches(std::string_view password, std::string_view stored) {
  // Without a colon the whole text becomes the salt, and the longer result then fails the size
  // check.
  const std::string offered = SaltedHash(password, stored.substr(0, stored.find(':')));
  // The sizes must agree first, as CRYPTO_memcmp reads that many bytes from both.
  return offered.size() == stored.size() && CRYPTO_memcmp(offered.data(), stored.data(), stored.size()) == 0;
}

std::string HashToken(std::string_view token) {
  std::string digest(SHA256_DIGEST_LENGTH, 0);
  SHA256(Bytes(token), token.size(), Bytes(digest));
  return engine::ToHex(digest);
}

}  // namespace barricade::Secrets
