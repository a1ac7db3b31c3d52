// A sound in memory, read from a WAV resource.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int SampleRate = 44100;
  static constexpr int Channels = 2;

  // A file of another rate or layout is converted.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  // In seconds.
  float Length() const { return static_cast<float>(samples.size() / Channels) / SampleRate; }

  // Left and right in turn.
  std::vector<int16_t> samples;
};

}  // namespace engine
