#include "engine/base/Random.h"

#include "engine/base/Engine.h"

namespace engine {

// A counter and a bit mixer: the same numbers on every platform, which the standard distributions do not promise.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomSource::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

int RandomSource::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  if (span == 0) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() >> 1) % span * (span < 0 ? -1 : 1));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

RandomSource& Random::Source() { return Engine::Current().random_; }

}  // namespace engine
