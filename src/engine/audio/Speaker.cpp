/*
 * Plays clips through SDL_mixer. A held clip becomes a chunk on a mixer channel of its own, while
 * a streamed clip takes over the single music stream. The global MusicStream records which music
 * owns that stream, and a Channel touches the stream only while its own music is the one recorded.
 * The Speaker must be open before a Channel is made.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int BufferFrames = 1024;

// What the device's music stream plays.
struct MusicStream {
  const Mix_Music* playing = nullptr;
};

// SDL_mixer only reads the samples, whatever its signature says.
Mix_Chunk* Wrap(const std::vector<int16_t>& samples) {
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                           static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

// Gives the samples in the order to play them when starting late, or nothing when the clip can be
// used as it is.
std::vector<int16_t> Rearrange(const AudioClip& clip, bool loop, double from) {
  const size_t frames = clip.samples.size() / AudioClip::Channels;
  const auto skipped = Saturate<size_t>(from * AudioClip::SampleRate);
  if (skipped == 0 || frames == 0) return {};
  // For a clip of 44100 frames begun at 2.5 s, 110250 frames are skipped: a loop starts at frame
  // 22050, a single play at the last frame. Multiplying by Channels keeps the start on a left
  // sample.
  const auto start =
      clip.samples.begin() + (loop ? skipped % frames : std::min(skipped, frames - 1)) * AudioClip::Channels;
  std::vector<int16_t> samples(start, clip.samples.end());
  // The skipped beginning goes to the end, so each round of the loop keeps its full length.
  if (loop) samples.insert(samples.end(), clip.samples.begin(), start);
  return samples;
}

}  // namespace

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, AudioClip::Channels, BufferFrames, nullptr, 0) != 0) {
    // Copies the message before the clean-up below can replace it.
    const std::runtime_error error(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
}

Speaker::~Speaker() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The chunk points into `rearranged_` or the clip's own samples without copying them. Members are
// destroyed in reverse order, so the chunk is freed, which halts its channel, before `rearranged_`
// goes.
Speaker::Channel::Channel(const AudioClip& clip, bool loop, float volume, double from)
    : rearranged_(clip.IsStreamed() ? std::vector<int16_t>() : Rearrange(clip, loop, from)),
      chunk_(clip.IsStreamed() ? nullptr : Wrap(rearranged_.empty() ? clip.samples : rearranged_), Mix_FreeChunk),
      music_(clip.IsStreamed() ? Mix_LoadMUS_RW(clip.OpenStream(), 1) : nullptr) {
  if (!clip.IsStreamed()) {
    // With every mixer channel taken, their number is doubled, say from 8 to 16, so that the sound
    // is not refused.
    if (Mix_GroupAvailable(-1) < 0) Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
    SetVolume(volume);
    // Chunks count repeats, so 0 plays once; music below counts plays, so 1 does.
    index_ = Mix_PlayChannel(-1, chunk_.get(), loop ? -1 : 0);
    return;
  }
  if (!music_) {
    Log::Warning("A streamed sound cannot be played: {}", Mix_GetError());
    return;
  }
  const double length = clip.Length();
  // For a 10-second clip begun at 25 s, a loop starts at 5 s and a single play at its end.
  const double start = loop && length > 0 ? std::fmod(from, length) : std::min(from, length);
  // Set before SetVolume, which reaches the stream only when this music owns it.
  Global<MusicStream>().playing = music_.get();
  SetVolume(volume);
  if (Mix_FadeInMusicPos(music_.get(), loop ? -1 : 1, 0, start) != 0) {
    Log::Warning("A streamed sound cannot be played: {}", Mix_GetError());
    Global<MusicStream>().playing = nullptr;
  }
}

void Speaker::Channel::FreeMusic::operator()(Mix_Music* music) const {
  // A channel dropped after another has taken the stream must not clear the newer one's claim.
  if (Global<MusicStream>().playing == music) Global<MusicStream>().playing = nullptr;
  Mix_FreeMusic(music);
}

bool Speaker::Channel::IsStreaming() const { return music_ && Global<MusicStream>().playing == music_.get(); }

bool Speaker::Channel::IsBusy() const {
  if (music_) return IsStreaming() && Mix_PlayingMusic();
  // Once the clip has ended, its index may have gone to another.
  return index_ >= 0 && Mix_GetChunk(index_) == chunk_.get() && Mix_Playing(index_);
}

void Speaker::Channel::SetVolume(float volume) {
  // Rounded up, so a faint volume such as 0.001 still gives 1 of 128 rather than silence. The
  // chunk belongs to this channel alone, so other plays of the clip keep their volume.
  if (chunk_) Mix_VolumeChunk(chunk_.get(), CeilToInt(volume * MIX_MAX_VOLUME));
  if (IsStreaming()) Mix_VolumeMusic(CeilToInt(volume * MIX_MAX_VOLUME));
}

void Speaker::Channel::SetPaused(bool paused) {
  if (music_) {
    if (IsStreaming()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (IsBusy()) {
    paused ? Mix_Pause(index_) : Mix_Resume(index_);
  }
}

}  // namespace engine
