#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int BufferFrames = 1024;

// SDL_mixer only reads the samples, whatever its signature says.
Mix_Chunk* Wrap(const std::vector<int16_t>& samples) {
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                           static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

std::vector<int16_t> Rearrange(const AudioClip& clip, bool loop, double from) {
  const size_t frames = clip.samples.size() / AudioClip::Channels;
  const auto skipped = Saturate<size_t>(from * AudioClip::SampleRate);
  if (skipped == 0 || frames == 0) return {};
  const auto start =
      clip.samples.begin() + (loop ? skipped % frames : std::min(skipped, frames - 1)) * AudioClip::Channels;
  std::vector<int16_t> samples(start, clip.samples.end());
  if (loop) samples.insert(samples.end(), clip.samples.begin(), start);
  return samples;
}

}  // namespace

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, AudioClip::Channels, BufferFrames, nullptr, 0) != 0) {
    const std::runtime_error error(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
}

Speaker::~Speaker() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Channel::Channel(const AudioClip& clip, bool loop, float volume, double from)
    : rearranged_(Rearrange(clip, loop, from)),
      chunk_(Wrap(rearranged_.empty() ? clip.samples : rearranged_), Mix_FreeChunk) {
  if (Mix_GroupAvailable(-1) < 0) Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
  SetVolume(volume);
  index_ = Mix_PlayChannel(-1, chunk_.get(), loop ? -1 : 0);
}

bool Speaker::Channel::IsBusy() const {
  // Once the clip has ended, its index may have gone to another.
  return index_ >= 0 && Mix_GetChunk(index_) == chunk_.get() && Mix_Playing(index_);
}

void Speaker::Channel::SetVolume(float volume) {
  if (chunk_) Mix_VolumeChunk(chunk_.get(), CeilToInt(volume * MIX_MAX_VOLUME));
}

void Speaker::Channel::SetPaused(bool paused) {
  if (IsBusy()) paused ? Mix_Pause(index_) : Mix_Resume(index_);
}

}  // namespace engine
