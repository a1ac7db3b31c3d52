/*
 * Draws two 64-bit random numbers and prints them as hexadecimal groups, with the version digit
 * and the variant bits fixed.
 */
#include "engine/text/Guid.h"

#include <fmt/format.h>

#include "engine/base/Random.h"

namespace engine {

std::string NewGuid() {
  const uint64_t high = Random::Source().Next();
  const uint64_t low = Random::Source().Next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
