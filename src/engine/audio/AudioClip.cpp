/*
 * Turns a WAV resource into a clip in one of two forms, chosen by file size. Up to
 * LargestHeldFile, Load decodes and converts the whole file into `samples`. Above that it only
 * walks the chunks to check the layout and work out the length, then keeps the location, which
 * OpenStream opens again for each playback. A resource that is not found gives null, while one
 * that is found but cannot be used throws ContentError.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

using Reader = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Reader Open(const Resources::Location& location) {
  // The memory reader does not copy, so `location.bytes` must stay alive for as long as the reader
  // is used.
  SDL_RWops* reader = location.bytes
                          ? SDL_RWFromConstMem(location.bytes->data(), static_cast<int>(location.bytes->size()))
                          : SDL_RWFromFile(location.file.c_str(), "rb");
  return {reader, SDL_RWclose};
}

// False when SDL cannot read the file.
bool Decode(SDL_RWops* file, std::vector<int16_t>& samples) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(file, 0, &format, &bytes, &size)) return false;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

  SDL_AudioCVT conversion{};
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, AudioClip::Channels,
                        AudioClip::SampleRate) < 0) {
    return false;
  }
  if (!conversion.needed) {
    samples.assign(reinterpret_cast<int16_t*>(bytes), reinterpret_cast<int16_t*>(bytes) + size / sizeof(int16_t));
    return true;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size, `len_mult`
  // times the input. 1000 bytes with a `len_mult` of 4 give 2001 samples; the extra one makes up
  // for the division rounding down.
  samples.resize(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(bytes, size, conversion.buf);
  if (SDL_ConvertAudio(&conversion) < 0) return false;
  // `len_cvt` is the size in bytes after conversion, so this cuts off the spare room.
  samples.resize(conversion.len_cvt / sizeof(int16_t));
  return true;
}

// The length of uncompressed PCM from the file's chunks, without reading its samples. Nothing for another layout, or
// for samples that run past the end of the file.
std::optional<double> PcmSeconds(SDL_RWops* file) {
  std::array<char, 12> riff{};
  if (SDL_RWread(file, riff.data(), 1, riff.size()) != riff.size() || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  double bytesPerSecond = 0;
  for (std::array<char, 4> id{}; SDL_RWread(file, id.data(), 1, id.size()) == id.size();) {
    const Uint32 size = SDL_ReadLE32(file);
    // Counted from the start of the chunk's body. Chunks are padded to an even length, so a body
    // of 5 bytes puts the next header 6 bytes on.
    const Sint64 next = SDL_RWtell(file) + size + (size & 1);
    if (std::memcmp(id.data(), "fmt ", 4) == 0 && size >= 16) {
      const Uint16 encoding = SDL_ReadLE16(file);
      SDL_ReadLE16(file);  // channels
      SDL_ReadLE32(file);  // frames a second
      bytesPerSecond = SDL_ReadLE32(file);
      if (encoding != 1 || bytesPerSecond <= 0) return std::nullopt;
    } else if (std::memcmp(id.data(), "data", 4) == 0) {
      // Samples that the file does not hold would end the sound early, or never, wherever they were due.
      const bool held = SDL_RWtell(file) + Sint64{size} <= SDL_RWsize(file);
      // At 176400 bytes a second, 1764000 bytes of data last 10 seconds. A data chunk that comes
      // before the format chunk finds a rate of 0 and gives nothing.
      return bytesPerSecond > 0 && held ? std::optional(size / bytesPerSecond) : std::nullopt;
    }
    if (SDL_RWseek(file, next, RW_SEEK_SET) < 0) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::optional<Resources::Location> location = Resources::Locate(path, ".wav");
  if (!location) return nullptr;
  // Reads SDL's error text when called, so call it straight after the step that failed.
  const auto damaged = [&] { return ContentError(fmt::format("{}.wav is damaged: {}", path, SDL_GetError())); };
  const Reader file = Open(*location);
  if (!file) throw damaged();
  auto clip = std::make_shared<AudioClip>();
  if (SDL_RWsize(file.get()) <= LargestHeldFile) {
    if (!Decode(file.get(), clip->samples)) throw damaged();
    return clip;
  }
  const std::optional<double> seconds = PcmSeconds(file.get());
  if (!seconds) throw ContentError(fmt::format("{}.wav is damaged: it holds no whole sound of plain samples", path));
  clip->streamed = Streamed{std::move(*location), *seconds};
  return clip;
}

float AudioClip::Length() const {
  if (streamed) return static_cast<float>(streamed->seconds);
  // `samples` counts left and right separately: 88200 of them are 44100 frames, or one second.
  return static_cast<float>(samples.size() / Channels) / SampleRate;
}

// The caller takes ownership of the reader and must close it.
SDL_RWops* AudioClip::OpenStream() const { return streamed ? Open(streamed->location).release() : nullptr; }

}  // namespace engine
