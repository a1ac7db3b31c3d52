// Keeps track of every sound that is playing. It behaves the same whether or not a speaker is connected.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/audio/Speaker.h"
#include "engine/base/Event.h"

namespace engine {

class Mixer : public Tracked {
 public:
  // A crowd that dies in one frame must not be that much louder than one: a clip is left out when this many of it
  // are sounding, or when it began less than this many seconds ago. Loops always play.
  static constexpr int MaxIdentical = 6;
  static constexpr float MinIdenticalGap = 0.04f;

  struct Voice {
    Owner source;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
    // Real seconds into the clip; negative while it waits for its start.
    double position = 0;
    bool paused = false;
    bool started = false;
    std::optional<Speaker::Channel> channel;
  };

  static Mixer& Current();

  Mixer();

  // Makes the sounds audible. With no sound device it only logs a warning.
  void ConnectSpeaker();
  bool HasSpeaker() const { return speaker_.has_value(); }

  void Play(Voice voice);
  void Stop(const Owner& source, bool includingOneShots);
  void SetVolume(const Owner& source, float volume);
  void SetPaused(const Owner& source, bool paused);
  bool IsPlaying(const Owner& source) const;

  // How many of this clip can be heard now.
  int CountSounding(const AudioClip& clip) const;

 private:
  void Advance();
  // False once the voice is over.
  bool Continue(Voice& voice);
  bool Start(Voice& voice);
  bool IsCrowded(const AudioClip& clip) const;
  void Sound(Voice& voice);
  void FollowGamePause(bool paused);

  std::optional<Speaker> speaker_;
  std::list<Voice> voices_;
  bool reconnectOnResume_ = false;
};

}  // namespace engine
