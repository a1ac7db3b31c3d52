// What stands behind a `Tween` handle: a stretch of time with a delay, loops and callbacks.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Track {
 public:
  Track(Owner owner, float duration) : owner(std::move(owner)), duration(duration) {}
  virtual ~Track() = default;

  bool IsRunning() const { return !ended_ && owner; }
  // With the delay and all loops; infinite for an endless track.
  double Length() const;

  void Advance(double seconds) { Seek(time_ + seconds); }
  // Only ever forwards. `time` counts from before the delay.
  void Seek(double time);
  void Kill();
  // Readies it to run again from the same start value, for the next loop of a sequence.
  virtual void Rewind();
  virtual void SwapEnds() {}

  Owner owner;
  float duration;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool inSequence = false;
  Tween::Callback onStart, onComplete, onEnd;

 protected:
  // `time` lies within the run of that number.
  virtual void Play(int run, double time) = 0;

 private:
  double time_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

class ValueTrack : public Track {
 public:
  ValueTrack(Owner owner, float duration, std::function<tween::Blend()> begin)
      : Track(std::move(owner), duration), begin_(std::move(begin)) {}

  void SwapEnds() override;

 private:
  void Play(int run, double time) override;

  std::function<tween::Blend()> begin_;
  tween::Blend blend_;
  bool swapped_ = false;
};

class SequenceTrack : public Track {
 public:
  explicit SequenceTrack(Owner owner) : Track(std::move(owner), 0) {}

  void Insert(float time, std::shared_ptr<Track> track);
  void Rewind() override;

  float lastAppendedAt = 0;

 private:
  struct Entry {
    float time;
    std::shared_ptr<Track> track;
  };

  void Play(int run, double time) override;
  void PlayEntries(double time);
  void RewindEntries();

  std::vector<Entry> entries_;  // by time
  int run_ = 0;
};

}  // namespace engine
