/*
 * Turns a clock into values and callbacks. Seek takes a time that includes the delay and hands
 * Play a run number and a time within that run; a value track makes an eased share of it, a
 * sequence seeks its entries. Callbacks may kill the track or destroy its owner, so IsRunning is
 * asked again before going on.
 */
#include "engine/tween/Track.h"

#include <limits>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Frame lengths are floats, so their sum may fall a hair short of a duration that they fill exactly.
constexpr double Tolerance = 1e-5;

void Call(const Tween::Callback& callback) {
  if (callback) Guarded(callback);
}

}  // namespace

double Track::Length() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * loops;
}

void Track::Seek(double time) {
  time_ = time;
  if (!IsRunning() || time + Tolerance < delay) return;
  if (!std::exchange(started_, true)) Call(onStart);
  if (!IsRunning()) return;

  if (time + Tolerance < Length()) {
    const double played = std::max(time - delay, 0.0);
    // With delay 1, duration 2 and three loops, time 6 gives played 5, run 2 and 1 second into it.
    // A zero duration must not be divided by.
    const int run = duration > 0 ? FloorToInt(played / duration) : 0;
    Play(run, played - static_cast<double>(duration) * run);
    return;
  }
  Play(loops - 1, duration);
  if (!IsRunning()) return;
  // Set before the callbacks, so that a Kill from onComplete returns early and onEnd is not called
  // twice.
  ended_ = true;
  Call(onComplete);
  if (owner) Call(onEnd);
}

void Track::Kill() {
  if (!IsRunning()) return;
  ended_ = true;
  Call(onEnd);
}

void Track::Rewind() {
  started_ = false;
  ended_ = false;
}

void ValueTrack::SwapEnds() {
  if (std::exchange(swapped_, true)) return;
  // The start value is read now, and Play keeps this blend instead of asking begin_ again.
  blend_ = begin_();
  blend_(1);
}

void ValueTrack::Play(int run, double time) {
  if (!blend_) blend_ = begin_();
  float t = time < duration ? static_cast<float>(time / duration) : 1;
  // Odd runs go backwards: two ping-pong loops finish with run 1 at t = 1, which becomes 0, the
  // start value.
  if (loopType == LoopType::PingPong && run % 2 == 1) t = 1 - t;
  const float share = t == 0 || t == 1 ? t : Eased(ease, t);
  blend_(swapped_ ? 1 - share : share);
}

void SequenceTrack::Insert(float time, std::shared_ptr<Track> track) {
  track->inSequence = true;
  track->loops = std::max(track->loops, 1);  // nothing could follow an endless one
  duration = std::max(duration, static_cast<float>(time + track->Length()));
  // Entries of equal time stay in the order of their insertion.
  entries_.insert(std::ranges::upper_bound(entries_, time, {}, &Entry::time), {time, std::move(track)});
}

void SequenceTrack::Rewind() {
  Track::Rewind();
  RewindEntries();
  run_ = 0;
}

void SequenceTrack::Play(int run, double time) {
  // A long frame may cross several runs; each is played to its end first, so its callbacks still
  // come.
  for (; run_ < run && IsRunning(); ++run_) {
    PlayEntries(duration);
    RewindEntries();
  }
  PlayEntries(time);
}

void SequenceTrack::PlayEntries(double time) {
  for (size_t i = 0; i < entries_.size() && IsRunning(); ++i) {
    // A copy, since a callback may insert into entries_ and move its elements.
    const Entry entry = entries_[i];
    entry.track->Seek(time - entry.time);
  }
}

void SequenceTrack::RewindEntries() {
  for (const Entry& entry : entries_) entry.track->Rewind();
}

}  // namespace engine
