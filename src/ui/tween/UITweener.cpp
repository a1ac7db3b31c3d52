/*
 * While enabled, the tweener takes a step each frame: it moves the factor by the time passed, lets
 * the style wrap, bounce or finish it, then eases it and passes it to the subclass. A cleared
 * `mStarted` makes the next step set a new start time, delay included. The factor outlives a
 * disabling, so a play can resume or turn round midway.
 */
#include "ui/tween/UITweener.h"

#include "core/util/Singleton.h"
#include "engine/reflect/Type.h"
#include "ui/tween/RealTime.h"

namespace barricade {

void UITweener::Describe(Type<UITweener>& type) {
  type.Field("easeType", &UITweener::easeType)
      .Field("style", &UITweener::style)
      .Field("animationCurve", &UITweener::animationCurve)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
      .Field("delay", &UITweener::delay)
      .Field("duration", &UITweener::duration)
      .Field("steeperCurves", &UITweener::steeperCurves)
      .Field("tweenGroup", &UITweener::tweenGroup)
      .Field("onFinished", &UITweener::onFinished)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning);
}

Ref<UITweener> UITweener::current() { return InstanceSlot<UITweener>(); }

void UITweener::Play(bool forward) {
  forward_ = forward;
  // Enabled before the step, because a step that ends the play disables the component again.
  SetEnabled(true);
  Step();
}

void UITweener::Toggle() {
  // A factor of 0 leaves only the way forward; from 0.4 on the way up, it turns back towards 0.
  forward_ = mFactor > 0 ? !forward_ : true;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = forward_ ? 0 : 1;
  Sample(mFactor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  const float eased = EaseManager::EasingFromType(0, 1, Clamp01(factor), easeType);
  // The identity curve ends at 0 and 1, and would cut off the overshoot of the back and elastic easings.
  static const Curve Identity = Curve::Identity();
  OnSample(animationCurve.Empty() || animationCurve == Identity ? eased : animationCurve.Evaluate(eased), isFinished);
}

void UITweener::RemoveOnFinished(const EventDelegate& entry) {
  EventDelegate::Remove(onFinished, entry);
  // While callbacks run, their list sits in `mTemp` and is added back afterwards, so an entry
  // taken only from `onFinished` would return.
  EventDelegate::Remove(mTemp, entry);
}

void UITweener::EndIfInstant() {
  if (duration > 0) return;
  Sample(1, true);
  SetEnabled(false);
}

void UITweener::Restart(float seconds) {
  // `easeType`, `delay`, `ignoreTimeScale` and `onFinished` are not reset, and carry over when a
  // tween is reused.
  duration = seconds;
  mStarted = false;
  mFactor = 0;
  forward_ = true;
  style = Style::Once;
  animationCurve = Curve::Identity();
  SetEnabled(true);
}

void UITweener::Step() {
  const double now = ignoreTimeScale ? RealTime::time() : Time::Now();
  if (!std::exchange(mStarted, true)) mStartTime = now + delay;
  if (now < mStartTime) return;

  // With a duration of 0.5, a frame of 0.1 seconds moves the factor by 0.2, downwards in reverse.
  mFactor += (ignoreTimeScale ? RealTime::deltaTime() : Time::Delta()) * amountPerDelta();
  if (style == Style::Loop && mFactor > 1) mFactor -= std::floor(mFactor);
  if (style == Style::PingPong) Bounce();
  // A factor of exactly 1 is still sampled as unfinished; the play ends on the step that passes
  // it.
  if (style == Style::Once && (duration == 0 || mFactor < 0 || mFactor > 1)) return Finish();
  Sample(mFactor, false);
}

void UITweener::Bounce() {
  if (mFactor >= 0 && mFactor <= 1) return;
  // Folds the excess back inside: 1.2 becomes 0.8 on the way down, and -0.3 becomes 0.3 on the way
  // up.
  mFactor = mFactor > 1 ? 1 - Repeat(mFactor, 1) : Repeat(-mFactor, 1);
  forward_ = !forward_;
}

void UITweener::Finish() {
  mFactor = forward_ ? 1 : 0;
  Sample(mFactor, true);
  // Disabled before the callbacks run, so that one of them can start this tweener again and have
  // it stay enabled.
  SetEnabled(false);
  if (current()) return;

  InstanceSlot<UITweener>() = this;
  // The list is moved out, so callbacks may change `onFinished` while it runs; what they add waits
  // for the next finish.
  mTemp = std::exchange(onFinished, {});
  Guarded([this] { EventDelegate::Execute(mTemp); });
  for (const EventDelegate& entry : std::exchange(mTemp, {})) EventDelegate::Add(onFinished, entry);
  InstanceSlot<UITweener>() = nullptr;
}

}  // namespace barricade
