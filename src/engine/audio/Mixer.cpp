/*
 * Holds a list of voices and moves each one's position on by real time in the Input phase, whether
 * or not it can be heard. A voice waits at a negative position, starts once it reaches 0 unless
 * too many of its clip are sounding, and is dropped when Continue returns false. A device channel
 * is attached only while there is a speaker, so one that connects late picks up the started voices
 * at their current positions.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/base/Engine.h"

namespace engine {

Mixer& Mixer::Current() { return Global<Mixer>(); }

Mixer::Mixer() {
  Engine::Current().On(Phase::Input).Subscribe(this, &Mixer::Advance);
  Engine::Current().OnPause.Subscribe(this, &Mixer::FollowGamePause);
}

void Mixer::ConnectSpeaker() {
  try {
    if (!speaker_) speaker_.emplace();
    for (Voice& voice : voices_) Sound(voice);
  } catch (const std::runtime_error& error) {
    Log::Warning("There is no sound device, so the game is silent ({})", error.what());
  }
}

void Mixer::Play(Voice voice) {
  // A voice with no delay starts here, before it joins the list; one that is turned away is never
  // added.
  if (Continue(voice)) voices_.push_back(std::move(voice));
}

void Mixer::Stop(const Owner& source, bool includingOneShots) {
  voices_.remove_if(
      [&](const Voice& voice) { return voice.source == source && (includingOneShots || !voice.oneShot); });
}

void Mixer::SetVolume(const Owner& source, float volume) {
  for (Voice& voice : voices_) {
    if (voice.source != source) continue;
    voice.volume = volume;
    if (voice.channel) voice.channel->SetVolume(volume);
  }
}

void Mixer::SetPaused(const Owner& source, bool paused) {
  for (Voice& voice : voices_) {
    if (voice.source != source) continue;
    voice.paused = paused;
    if (voice.channel) voice.channel->SetPaused(paused);
  }
}

bool Mixer::IsPlaying(const Owner& source) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source == source && !voice.paused; });
}

int Mixer::CountSounding(const AudioClip& clip) const {
  const auto sounds = [&](const Voice& voice) { return voice.clip.get() == &clip && voice.started && !voice.paused; };
  return static_cast<int>(std::ranges::count_if(voices_, sounds));
}

void Mixer::Advance() {
  for (Voice& voice : voices_) {
    if (!voice.paused) voice.position += Time::RealDelta();
  }
  voices_.remove_if([this](Voice& voice) { return !Continue(voice); });
}

bool Mixer::Continue(Voice& voice) {
  // A paused voice does not advance, so its delay stands still too.
  if (!voice.started) return voice.position < 0 || Start(voice);
  // The device runs a little behind the frames, and must be allowed to finish.
  if (voice.channel) return voice.channel->IsBusy();
  // Without a channel the position alone tells the end, and a loop goes on until it is stopped.
  return voice.loop || voice.position < voice.clip->Length();
}

bool Mixer::Start(Voice& voice) {
  // Must come before `started` is set, or a delayed voice, already in the list, would count itself
  // as having just begun.
  if (!voice.loop && IsCrowded(*voice.clip)) return false;
  voice.started = true;
  voice.position = 0;
  Sound(voice);
  return true;
}

bool Mixer::IsCrowded(const AudioClip& clip) const {
  const auto justBegan = [&](const Voice& voice) {
    // At 60 frames a second a clip is still held back two frames after its last start (0.033 s)
    // and free after three (0.05 s).
    return voice.clip.get() == &clip && voice.started && voice.position < MinIdenticalGap;
  };
  return CountSounding(clip) >= MaxIdentical || std::ranges::any_of(voices_, justBegan);
}

void Mixer::Sound(Voice& voice) {
  // Does nothing for a voice that already has a channel, so ConnectSpeaker can be called again
  // without doubling sounds.
  if (!speaker_ || !voice.started || voice.channel) return;
  voice.channel.emplace(*voice.clip, voice.loop, voice.volume, voice.position).SetPaused(voice.paused);
}

// An open device keeps a thread busy even when silent, so a paused game gives it up.
void Mixer::FollowGamePause(bool paused) {
  if (paused) {
    reconnectOnResume_ = HasSpeaker();
    // Channels must go before the speaker they play on. The voices stay, with their positions, for
    // ConnectSpeaker to sound again.
    for (Voice& voice : voices_) voice.channel.reset();
    speaker_.reset();
  } else if (reconnectOnResume_) {
    ConnectSpeaker();
  }
}

}  // namespace engine
