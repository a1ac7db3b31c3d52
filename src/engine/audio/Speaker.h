// The machine's sound device.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

class Speaker {
 public:
  // One clip on its way out. It falls silent when dropped, which must be before the clip and the speaker go.
  class Channel {
   public:
    // `from` is the second of the clip to begin at.
    Channel(const AudioClip& clip, bool loop, float volume, double from);

    // False once the clip has ended.
    bool IsBusy() const;
    void SetVolume(float volume);
    void SetPaused(bool paused);

   private:
    // SDL_mixer plays only from the start, so a late beginning needs the samples rearranged.
    std::vector<int16_t> rearranged_;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk_;
    int index_;
  };

  // Throws when there is no device.
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();
};

}  // namespace engine
