/*
 * Maps the share of time that has passed to the share of the way covered. Eased clamps its input,
 * deals with two special shapes, and otherwise finds the family by its distance from the family's
 * first enumerator. Form then derives the wanted variant from the family's "in" function.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

// Each family is written once, as its "in" form; the other two are its mirror and the two halves joined.
using Shape = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
// At 0 this is 2^-10, about 0.001, rather than 0.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// The factors differ by 1, so the curve ends at 1; it is below 0 until t reaches about 0.63.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
// Half a curve must swing further to overshoot by the same tenth.
float HalfBack(float t) { return t * t * (3.5949094f * t - 2.5949094f); }

float Elastic(float t) {
  constexpr float Period = 0.3f;
  // Expo is not 0 at the start, so the ends are returned exactly.
  if (t == 0 || t == 1) return t;
  return -Expo(t) * std::sin((t - 1 - Period / 4) * 2 * Pi / Period);
}

float Bounce(float t) {
  // The bounces are written as they die out and run backwards here. Each arc is a parabola that
  // meets the next at 0; the second peaks at 1 - 0.75 = 0.25.
  const float x = 1 - t;
  const auto arc = [x](float middle, float height) { return 1 - (7.5625f * Quad(x - middle) + height); };
  if (x < 1 / 2.75f) return arc(0, 0);
  if (x < 2 / 2.75f) return arc(0.54545456f, 0.75f);
  if (x < 2.5 / 2.75) return arc(0.8181818f, 0.9375f);
  return arc(0.95454544f, 0.984375f);
}

float Spring(float t) {
  return (std::sin(t * Pi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// Both halves give 0.5 in the middle when in(1) is 1, so they join without a jump.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// `place` counts through a family's in, out and in-out forms.
float Form(Shape in, int place, float t) { return place == 0 ? in(t) : place == 1 ? Out(in, t) : InOut(in, t); }

}  // namespace

float Eased(Ease ease, float t) {
  struct Family {
    Ease first;
    Shape in;
  };
  static constexpr Family Families[] = {{Ease::InQuad, Quad},      {Ease::InCubic, Cubic},   {Ease::InQuart, Quart},
                                        {Ease::InQuint, Quint},    {Ease::InSine, Sine},     {Ease::InExpo, Expo},
                                        {Ease::InCirc, Circ},      {Ease::InBounce, Bounce}, {Ease::InBack, Back},
                                        {Ease::InElastic, Elastic}};

  // Circ and Spring would take a root or a power of a negative number beyond 1.
  t = Clamp01(t);
  if (ease == Ease::Spring) return Spring(t);
  // Must come before the table, where the Back family would use the weaker swing.
  if (ease == Ease::InOutBack) return InOut(HalfBack, t);
  for (const Family& family : Families) {
    // Relies on the enumeration listing in, out and in-out in a row: OutCubic is 1 past InCubic.
    // Linear is 3 past InCirc, so it matches no family and falls through to `t`.
    const int place = static_cast<int>(ease) - static_cast<int>(family.first);
    if (place >= 0 && place < 3) return Form(family.in, place, t);
  }
  return t;
}

}  // namespace engine
