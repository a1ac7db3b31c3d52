// What the ciphers throw: a missing or unfit key, or input that is not their cipher text.
#pragma once

#include <stdexcept>

namespace barricade {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace barricade
