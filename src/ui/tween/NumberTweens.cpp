/*
 * Counts from one number to another and shows each step. `OnSample` stores the blended number and
 * passes it to `ValueUpdate`, where the subclass finds the slider or label on its own object and
 * writes to it.
 */
#include "ui/tween/NumberTweens.h"

#include "engine/text/Format.h"

namespace barricade {

REGISTER_COMPONENT(TweenSlider);
REGISTER_COMPONENT(TweenText);

void TweenNumber::OnSample(float factor, bool isFinished) {
  // Not clamped, so a curve that overshoots carries the number past `from` or `to`.
  mValue = LerpUnclamped(from, to, factor);
  ValueUpdate(mValue, isFinished);
}

void TweenSlider::Describe(Type<TweenSlider>& type) {
  type.Base<ValueTweener>().Field("NeedCarry", &TweenSlider::NeedCarry);
}

Ref<TweenSlider> TweenSlider::Begin(Slider& slider, float duration, float delay, float from, float to) {
  return BeginCount<TweenSlider>(slider.Object(), duration, delay, from, to);
}

void TweenSlider::ValueUpdate(float number, bool /*isFinished*/) {
  const Ref<Slider> slider = Object().Get<Slider>();
  if (!slider) return Log::Error("Slider null");
  // 1.25 shows as 0.25. Numbers below 0 are passed on unwrapped.
  const bool wraps = NeedCarry ? number >= 1 : number > 1;
  slider->SetValue(wraps ? Repeat(number, 1) : number);
}

void TweenText::Describe(Type<TweenText>& type) { type.Base<ValueTweener>().Field("digits", &TweenText::digits); }

Ref<TweenText> TweenText::Begin(Text& label, float duration, float delay, float from, float to) {
  return BeginCount<TweenText>(label.Object(), duration, delay, from, to);
}

void TweenText::ValueUpdate(float number, bool /*isFinished*/) {
  const Ref<Text> label = Object().Get<Text>();
  if (!label) return Log::Error("Text null");
  // With 1 digit, 2.34 becomes 23.4, then 23, then 2.3. Negative digits round to tens and beyond:
  // with -1, 47 shows as 50. By default halves go to the even neighbour, so 2.5 without digits
  // shows as 2.
  const double scale = std::pow(10.0, digits);
  // Adding zero turns a negative zero into a plain one.
  label->SetText(Format("{0}", std::nearbyint(number * scale) / scale + 0.0));
}

}  // namespace barricade
