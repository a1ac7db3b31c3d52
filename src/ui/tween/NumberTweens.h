// The tween components that count: a number shown on a slider or a label.
#pragma once

#include "engine/toolkit/Slider.h"
#include "engine/toolkit/Text.h"
#include "ui/tween/ValueTweener.h"

namespace barricade {

// Its value is only the number last computed; `ValueUpdate` is what shows one.
class TweenNumber : public ValueTweener<float> {
 public:
  float value() const override { return mValue; }
  void SetValue(float number) override { mValue = number; }
  virtual void ValueUpdate(float number, bool isFinished) = 0;

 protected:
  TweenNumber() : ValueTweener(0) {}

  template <class T>
  static Ref<T> BeginCount(SceneObject& go, float duration, float delay, float from, float to) {
    const Ref<T> tween = UITweener::Begin<T>(go, duration);
    tween->delay = delay;
    return Aim(tween, from, to);
  }

 private:
  void OnSample(float factor, bool isFinished) override;

  float mValue = 0;
};

// Past 1 the bar starts again from empty.
class TweenSlider : public TweenNumber {
 public:
  static void Describe(Type<TweenSlider>& type);
  static Ref<TweenSlider> Begin(Slider& slider, float duration, float delay, float from, float to);

  void ValueUpdate(float number, bool isFinished) override;

  // Exactly 1 shows as empty too.
  bool NeedCarry = false;
};

class TweenText : public TweenNumber {
 public:
  static void Describe(Type<TweenText>& type);
  static Ref<TweenText> Begin(Text& label, float duration, float delay, float from, float to);

  void ValueUpdate(float number, bool isFinished) override;

  int digits = 0;
};

}  // namespace barricade
