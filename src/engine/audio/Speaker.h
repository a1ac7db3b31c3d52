// The machine's sound device.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

class Speaker {
 public:
  // One clip on its way out. It falls silent when dropped, which must be before the clip and the speaker go.
  class Channel {
   public:
    Channel(const AudioClip& clip, bool loop, float volume);

    // False once the clip has ended.
    bool IsBusy() const;
    void SetVolume(float volume);
    void SetPaused(bool paused);

   private:
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk_;
    int index_;
  };

  // Throws when there is no device.
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();
};

}  // namespace engine
