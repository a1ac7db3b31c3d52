// The machine's sound device.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library names it so

namespace engine {

class Speaker {
 public:
  // One clip on its way out. It falls silent when dropped, which must be before the clip and the speaker go. Streamed
  // clips share the device's one music stream, so one that starts silences the one before.
  class Channel {
   public:
    // `from` is the second of the clip to begin at.
    Channel(const AudioClip& clip, bool loop, float volume, double from);

    // False once the clip has ended.
    bool IsBusy() const;
    void SetVolume(float volume);
    void SetPaused(bool paused);

   private:
    // Also gives up the music stream.
    struct FreeMusic {
      void operator()(_Mix_Music* music) const;
    };

    bool IsStreaming() const;

    // SDL_mixer plays only from the start, so a late beginning needs the samples rearranged.
    std::vector<int16_t> rearranged_;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk_;
    std::unique_ptr<_Mix_Music, FreeMusic> music_;
    int index_ = -1;
  };

  // Throws when there is no device.
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();
};

}  // namespace engine
