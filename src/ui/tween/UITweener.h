// The base of the tween components: it carries a factor from 0 to 1 and back while it is enabled.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "ui/tween/EaseManager.h"
#include "ui/tween/EventDelegate.h"

namespace barricade {

NAMED_ENUM(TweenStyle, Once, Loop, PingPong);

class UITweener : public Component {
 public:
  using Style = TweenStyle;
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

  static void Describe(Type<UITweener>& type);
  // The tweener whose finish callbacks are running. One that ends meanwhile runs none of its own.
  static Ref<UITweener> current();

  // Restarts the object's `T` of group 0, added if need be, for one forward play; the caller sets its ends.
  template <class T>
  static Ref<T> Begin(SceneObject& go, float duration) {
    const std::vector<Ref<T>> present = go.GetAll<T>();
    const auto free = std::ranges::find_if(present, [](const Ref<T>& tween) { return tween->tweenGroup == 0; });
    Ref<T> tween = free != present.end() ? *free : go.Add<T>();
    tween->Restart(duration);
    return tween;
  }

  // Goes on from the present factor, and takes a first step at once.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  // To where the present direction starts.
  void ResetToBeginning();
  void Sample(float factor, bool isFinished);

  // The signed change of the factor in a second.
  float amountPerDelta() const { return (duration > 0 ? 1 / duration : 1000) * (forward_ ? 1 : -1); }
  Direction direction() const { return forward_ ? Direction::Forward : Direction::Reverse; }
  float tweenFactor() const { return mFactor; }
  void SetTweenFactor(float factor) { mFactor = Clamp01(factor); }

  void SetOnFinished(EventDelegate entry) { EventDelegate::Set(onFinished, std::move(entry)); }
  void SetOnFinished(EventDelegate::Callback callback) { SetOnFinished(EventDelegate(std::move(callback))); }
  void AddOnFinished(const EventDelegate& entry) { EventDelegate::Add(onFinished, entry); }
  void AddOnFinished(EventDelegate::Callback callback) { AddOnFinished(EventDelegate(std::move(callback))); }
  void RemoveOnFinished(const EventDelegate& entry);

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  EaseType easeType = EaseType::linear;
  Style style = Style::Once;
  // Applied after the easing, unless it is empty.
  Curve animationCurve = Curve::Identity();
  bool ignoreTimeScale = true;
  // Waited anew each time the component is enabled.
  float delay = 0;
  float duration = 1;
  // Kept with template data, without effect.
  bool steeperCurves = false;
  int tweenGroup = 0;
  // Run when a one-time play ends.
  EventDelegate::List onFinished;

 protected:
  // `factor` is eased already, and may overshoot.
  virtual void OnSample(float factor, bool isFinished) = 0;

  void OnStart() override { Step(); }
  void OnDisable() override { mStarted = false; }

  // For `Begin`, once the ends are set: without a duration, jumps to the end and stops, with no callbacks.
  void EndIfInstant();

 private:
  void OnUpdate() override { Step(); }

  void Restart(float seconds);
  void Step();
  void Bounce();
  void Finish();

  bool mStarted = false;
  double mStartTime = 0;
  float mFactor = 0;
  bool forward_ = true;
  EventDelegate::List mTemp;
};

}  // namespace barricade
