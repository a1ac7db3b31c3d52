// A sound read from a WAV resource. A short one is held in memory; a long one, such as music, is read from its file
// while it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"

struct SDL_RWops;

namespace engine {

struct AudioClip {
  static constexpr int SampleRate = 44100;
  static constexpr int Channels = 2;
  // A larger file is streamed: a held clip costs what it decodes to for as long as it is loaded.
  static constexpr int64_t LargestHeldFile = 4 << 20;

  // A held file of another rate or layout is converted; a streamed one is converted as it plays.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  // In seconds.
  float Length() const;
  bool IsStreamed() const { return streamed.has_value(); }
  // A fresh reader of a streamed clip's file, for the device. Null when it cannot be opened.
  SDL_RWops* OpenStream() const;

  // Left and right in turn. Empty for a streamed clip.
  std::vector<int16_t> samples;

  struct Streamed {
    Resources::Location location;
    double seconds = 0;
  };
  std::optional<Streamed> streamed;
};

}  // namespace engine
