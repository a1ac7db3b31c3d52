#include "core/security/MD5Util.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "core/Prelude.h"
#include "core/security/CipherError.h"
#include "engine/base/Strings.h"
#include "engine/text/Encoding.h"

namespace barricade::MD5Util {
namespace {

class Digest {
 public:
  Digest() {
    if (!EVP_DigestInit(context_.get(), EVP_md5())) throw CipherError("MD5 is not available");
  }

  void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

  std::string Finish() {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    EVP_DigestFinal(context_.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return ToHex(digest);
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string GetMD5(std::string_view bytes) {
  Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string GetMD5ForFile(const std::filesystem::path& filePath) {
  std::ifstream file(filePath, std::ios::binary);
  Digest digest;
  for (std::array<char, 16384> chunk; file;) {
    file.read(chunk.data(), chunk.size());
    digest.Add({chunk.data(), static_cast<size_t>(file.gcount())});
  }
  if (!file.eof()) {
    throw std::filesystem::filesystem_error("Cannot read the file", filePath, {errno, std::generic_category()});
  }
  return digest.Finish();
}

bool EqualIgnoreCase(std::string_view thiz, std::string_view other) { return ToLower(thiz) == ToLower(other); }

}  // namespace barricade::MD5Util
