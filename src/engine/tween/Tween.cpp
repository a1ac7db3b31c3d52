/*
 * Keeps the tracks in one player, which advances them in each Phase::Tweens, and implements the
 * handles that steer them. A handle holds only a weak pointer, so once a track is gone its calls
 * find nothing to act on. A track that joins a sequence drops out of the player's list at the next
 * sweep; the sequence then owns it and moves it with Seek.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Engine.h"
#include "engine/tween/Track.h"

namespace engine {
namespace {

using Tracks = std::vector<std::shared_ptr<Track>>;

// Owns and advances every track that is not part of a sequence.
class TweenPlayer : public Tracked {
 public:
  TweenPlayer() { Engine::Current().On(Phase::Tweens).Subscribe(this, &TweenPlayer::Advance); }

  std::weak_ptr<Track> Add(std::shared_ptr<Track> track) { return tracks_.emplace_back(std::move(track)); }

  // Returns shared pointers of its own, so callers can loop over them while callbacks start new
  // tweens. Tracks inside a sequence are left out.
  Tracks OwnedBy(const Owner& owner) const {
    Tracks owned;
    for (const auto& track : tracks_) {
      if (track->owner == owner && IsPlaying(track)) owned.push_back(track);
    }
    return owned;
  }

 private:
  static bool IsPlaying(const std::shared_ptr<Track>& track) { return track->IsRunning() && !track->inSequence; }

  void Advance() {
    // Tracks that callbacks add wait for the next frame.
    for (size_t i = 0, count = tracks_.size(); i < count; ++i) {
      if (!IsPlaying(tracks_[i])) continue;
      // Refers to the track itself and not to its slot, because a callback that starts a tween can
      // make tracks_ grow and move its pointers.
      Track& track = *tracks_[i];
      // A step that fails ends its track, so that it is not tried again in the next frame.
      if (!Guarded([&] { track.Advance(track.realTime ? Time::RealDelta() : Time::Delta()); })) track.Kill();
    }
    std::erase_if(tracks_, std::not_fn(IsPlaying));
  }

  Tracks tracks_;
};

template <class V>
void SetOn(const std::weak_ptr<Track>& handle, V Track::*setting, V value) {
  if (const auto track = handle.lock()) (*track).*setting = std::move(value);
}

std::shared_ptr<SequenceTrack> AsSequence(const std::weak_ptr<Track>& handle) {
  // The cast is unchecked and relies on the constructor of Sequence, which puts a SequenceTrack
  // behind the handle. An expired handle gives null.
  return std::static_pointer_cast<SequenceTrack>(handle.lock());
}

// Moves nothing and only takes up time, for waits and calls in a sequence.
Tween Idle(Owner owner, float seconds) {
  return tween::Start(std::move(owner), seconds, []() -> tween::Blend { return [](float) {}; });
}

}  // namespace

Tween Tween::WithEase(Ease ease) const {
  SetOn(track_, &Track::ease, ease);
  return *this;
}

Tween Tween::WithDelay(float seconds) const {
  SetOn(track_, &Track::delay, std::max(seconds, 0.0f));
  return *this;
}

Tween Tween::WithLoops(int count, LoopType type) const {
  // Zero becomes one run; a negative count stays and makes the length infinite.
  SetOn(track_, &Track::loops, count == 0 ? 1 : count);
  SetOn(track_, &Track::loopType, type);
  return *this;
}

Tween Tween::InRealTime(bool realTime) const {
  SetOn(track_, &Track::realTime, realTime);
  return *this;
}

Tween Tween::From() const {
  if (IsRunning()) track_.lock()->SwapEnds();
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  SetOn(track_, &Track::onStart, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  SetOn(track_, &Track::onComplete, std::move(callback));
  return *this;
}

Tween Tween::OnEnd(Callback callback) const {
  SetOn(track_, &Track::onEnd, std::move(callback));
  return *this;
}

bool Tween::IsRunning() const {
  const auto track = track_.lock();
  return track && track->IsRunning();
}

void Tween::Kill() const {
  if (const auto track = track_.lock()) track->Kill();
}

void Tween::Complete() const {
  const auto track = track_.lock();
  if (!track) return;
  if (track->loops < 0) {
    track->Kill();
  } else {
    // The length includes the delay, so this passes onStart if it is still due, then plays the
    // last run to its end and calls onComplete and onEnd.
    track->Seek(track->Length());
  }
}

Sequence::Sequence(Owner owner) : Tween(Global<TweenPlayer>().Add(std::make_shared<SequenceTrack>(std::move(owner)))) {}

Sequence Sequence::Append(const Tween& tween) const {
  // The old end becomes the new start. Appending 0.2 seconds to an empty sequence starts at 0 and
  // makes the duration 0.2; a Join then also starts at 0, and the next Append at 0.2.
  if (const auto sequence = AsSequence(track_)) sequence->lastAppendedAt = sequence->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = AsSequence(track_);
  return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const auto sequence = AsSequence(track_);
  if (sequence && tween.IsRunning()) sequence->Insert(time, tween.track_.lock());
  return *this;
}

Sequence Sequence::AppendWait(float seconds) const {
  return IsRunning() ? Append(Idle(track_.lock()->owner, seconds)) : *this;
}

Sequence Sequence::AppendCall(Callback callback) const {
  // A call is a tween of no length, so it leaves the duration as it is. What is appended next
  // starts at the same time, but is played after it.
  return IsRunning() ? Append(Idle(track_.lock()->owner, 0).OnComplete(std::move(callback))) : *this;
}

namespace tween {

Tween Start(Owner owner, float duration, std::function<Blend()> begin) {
  // A negative duration counts as zero, and such a tween goes straight to its end value when it
  // first moves. `begin` is not called here.
  auto track = std::make_shared<ValueTrack>(std::move(owner), std::max(duration, 0.0f), std::move(begin));
  return Tween(Global<TweenPlayer>().Add(std::move(track)));
}

void Kill(const Owner& owner) {
  for (const auto& track : Global<TweenPlayer>().OwnedBy(owner)) track->Kill();
}

void Complete(const Owner& owner) {
  // A callback may end tracks further on in this list; completing those has no effect.
  for (const auto& track : Global<TweenPlayer>().OwnedBy(owner)) Tween(track).Complete();
}

bool IsRunning(const Owner& owner) { return !Global<TweenPlayer>().OwnedBy(owner).empty(); }

}  // namespace tween

}  // namespace engine
