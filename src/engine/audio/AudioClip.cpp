#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/assets/Resources.h"

namespace engine {
namespace {

// False when SDL cannot read the file.
bool Decode(const std::string& file, std::vector<int16_t>& samples) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &bytes, &size)) {
    return false;
  }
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
  samples.resize(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(bytes, size, conversion.buf);
  if (SDL_ConvertAudio(&conversion) < 0) return false;
  samples.resize(conversion.len_cvt / sizeof(int16_t));
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  const std::optional<std::string> file = Resources::Read(path, ".wav");
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  if (!Decode(*file, clip->samples)) throw ContentError(fmt::format("{}.wav is damaged: {}", path, SDL_GetError()));
  return clip;
}

}  // namespace engine
