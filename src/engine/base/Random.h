// Seeded randomness.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

// A sequence of its own, for looks (particles, shakes) that must not disturb the game's.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // From 0 to 1, both included.
  float Value();
  // `max` is excluded; `min` when the two are equal. With `max` below `min` the range runs down from `min`.
  int Range(int min, int max);
  // Both ends are included.
  float Range(float min, float max);

 private:
  uint64_t state_;
};

// The running engine's source, from which every rule of the game draws.
class Random {
 public:
  static RandomSource& Source();

  static float Value() { return Source().Value(); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  static float Range(float min, float max) { return Source().Range(min, max); }

  template <class List>
  static auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }
};

}  // namespace engine
