// Values that travel over time by themselves, singly or in sequences.
//
//   tween::Scale(panel, 1, 0.3f).WithEase(Ease::OutBack).InRealTime().OnComplete([this] { Close(); });
//   tween::ScaleFrom(label, 1.3f, 0.2f);
//   banner_ = Sequence(this).Append(tween::LocalMoveX(strip, 0, 0.2f)).Join(tween::Fade(text, 1, 0.2f))
//                 .AppendWait(1).AppendCall([this] { Hide(); });
//
// A tween first moves in the next `Phase::Tweens`, and reads its start value only then, or when its delay or its
// turn in a sequence has come. It goes on while its object is inactive, and ends silently with its owner. Callbacks
// may kill tweens, start others and destroy the owner. WidgetTweens.h has the calls for widgets.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

class Track;

NAMED_ENUM(LoopType, Restart, PingPong);

// A handle: copies steer the same tween, and one that is empty or has ended ignores every call. Set a tween up
// before it first moves, and before it joins a sequence.
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Track> track) : track_(std::move(track)) {}

  // Out-quad unless set.
  Tween WithEase(Ease ease) const;
  Tween WithDelay(float seconds) const;
  // `count` is the number of runs in all; each way of a ping-pong is one. A sequence always restarts.
  Tween WithLoops(int count, LoopType type = LoopType::Restart) const;
  // Ignores the time scale. Inside a sequence, the sequence's clock counts.
  Tween InRealTime(bool realTime = true) const;
  // Swaps the ends: jumps at once to the value it was given, and travels back to the one it found.
  Tween From() const;

  // When the delay is over.
  Tween OnStart(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  // After completion or a kill, but not when the owner has died.
  Tween OnEnd(Callback callback) const;

  bool IsRunning() const;
  // Stops where it is.
  void Kill() const;
  // Jumps to the end, with every callback on the way. An endless tween is only killed.
  void Complete() const;

 protected:
  friend class Sequence;

  std::weak_ptr<Track> track_;
};

// Tweens, waits and calls on one time line. Killing the sequence kills what is in it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendWait(float seconds) const;
  Sequence AppendCall(Callback callback) const;
};

namespace tween {

// The general form. `begin` reads the start value, and returns what to do with each eased share of the way.
using Blend = std::function<void(float share)>;
Tween Start(Owner owner, float duration, std::function<Blend()> begin);

// Any value that can be subtracted and scaled, behind a getter and a setter.
template <class T, class Getter, class Setter>
Tween To(Owner owner, Getter get, Setter set, T to, float duration) {
  return Start(std::move(owner), duration, [=]() -> Blend {
    return [=, from = T(get())](float share) { set(share == 1 ? to : LerpUnclamped(from, to, share)); };
  });
}

// A property of the owner: tween::Property(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.2f);
template <class Target, class Getter, class Setter, class T>
Tween Property(Ref<Target> target, Getter get, Setter set, T to, float duration) {
  const auto read = [target, get] { return std::invoke(get, *target); };
  const auto write = [target, set](T value) { std::invoke(set, *target, value); };
  return To(target, read, write, to, duration);
}

// tween::Value(this, 5.0f, 1.5f, 0.3f, [this](float size) { … });
template <class T, class Setter>
Tween Value(Owner owner, T from, T to, float duration, Setter set) {
  const auto get = [from] { return from; };
  return To(std::move(owner), get, set, to, duration);
}

// These belong to the object that they move.
Tween Move(Ref<SceneObject> object, Vec3 to, float duration);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration);
Tween LocalMoveX(Ref<SceneObject> object, float to, float duration);
Tween LocalMoveY(Ref<SceneObject> object, float to, float duration);
Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, float to, float duration);
// From that scale to the present one.
Tween ScaleFrom(Ref<SceneObject> object, float from, float duration);
// Each Euler angle takes the shortest way.
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration);
// Turns the object's forward axis to a point of the world.
Tween LookAt(Ref<SceneObject> object, Vec3 target, float duration);

// Both move the local position `vibrato` times a second, ever less far, and end where they began.
// A punch swings out by `offset`, then back beyond the start by `elasticity` times as much.
Tween Punch(Ref<SceneObject> object, Vec3 offset, float duration, int vibrato = 10, float elasticity = 1);
// Each jolt of a shake opposes the last, give or take `randomness` degrees. It draws nothing from the game's `Random`.
Tween Shake(Ref<SceneObject> object, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);

// Every tween and sequence of exactly this owner: those of an object are not those of its components.
void Kill(const Owner& owner);
void Complete(const Owner& owner);
bool IsRunning(const Owner& owner);

}  // namespace tween

}  // namespace engine
