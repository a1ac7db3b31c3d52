// What the tween components that carry one value between two ends have in common.
#pragma once

#include "engine/reflect/Type.h"
#include "ui/tween/UITweener.h"

namespace barricade {

template <class V>
class ValueTweener : public UITweener {
 public:
  static void Describe(Type<ValueTweener>& type) {
    type.template Base<UITweener>().Field("from", &ValueTweener::from).Field("to", &ValueTweener::to);
  }

  // The present value of what it animates.
  virtual V value() const = 0;
  virtual void SetValue(V value) = 0;

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  V from;
  V to;

 protected:
  explicit ValueTweener(V ends) : from(ends), to(ends) {}

  // Follows an easing that overshoots, and is exact at both ends.
  template <class Number>
  static Number OpenBlend(Number start, Number end, float factor) {
    return start * (1 - factor) + end * factor;
  }

  // Sets the ends of a tween that `UITweener::Begin` has just restarted.
  template <class T>
  static Ref<T> Aim(Ref<T> tween, V start, V end) {
    tween->from = start;
    tween->to = end;
    tween->EndIfInstant();
    return tween;
  }

  template <class T>
  static Ref<T> BeginFromCurrent(SceneObject& go, float duration, V end) {
    const Ref<T> tween = UITweener::Begin<T>(go, duration);
    return Aim(tween, tween->value(), end);
  }
};

}  // namespace barricade
