// The key material, which lives in built-in resources that no patch can replace.
#pragma once

#include <string>
#include <string_view>

namespace barricade {

struct CipherKey {
  std::string key;
  std::string iv;

  // From the text of a key file, <Root key="…" iv="…"/>. Throws CipherError if it is anything else.
  static CipherKey Parse(std::string_view xml, std::string_view root);
};

// These throw CipherError when the resource is missing.
struct AESKey {
  static constexpr std::string_view DEFAULT_NAME = "AESKey";

  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
  static std::string DefaultKey() { return Key(DEFAULT_NAME); }
  static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

struct DESKey {
  static constexpr std::string_view DEFAULT_NAME = "DESKey";

  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
  static std::string DefaultKey() { return Key(DEFAULT_NAME); }
  static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace barricade
