/*
 * Makes the raw sounds that effects can then work on: tones, plucked strings, noise and crackle.
 * Each function adds to what the signal already holds, from its first frame to its last, so
 * several calls layer up and the signal's length sets the duration. The random ones draw from the
 * caller's Dice, so a change in the number or order of rolls also changes what is drawn after
 * them.
 */
#include "bake/sound/Generators.h"

namespace barricade::sound {
namespace {

enum class Wave { Sine, Triangle, Saw, Square };
enum class NoiseColor { White, Pink, Brown };

// Also right for negative values, which frequency modulation can produce: -0.25 gives 0.75.
double Fraction(double value) { return value - std::floor(value); }

// The ramp's jump is rounded over two samples; a sharp one would fold back as tones that are out of tune.
double Saw(double phase, double advance) {
  const double ramp = 2 * phase - 1;
  // Advance is the part of a cycle that one sample covers. Both corrections bring the ramp to 0 at
  // the jump, from -1 on this side and from 1 on the other, so the ends meet.
  if (phase < advance) return ramp + std::pow(1 - phase / advance, 2);
  if (phase > 1 - advance) return ramp - std::pow(1 - (1 - phase) / advance, 2);
  return ramp;
}

double Oscillate(Wave wave, double phase, double advance) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(Turn * phase);
    case Wave::Triangle:
      // The shift by 0.75 makes it start at 0 and rise like the sine: 1 at phase 0.25 and -1 at
      // 0.75.
      return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
    case Wave::Saw:
      return Saw(Fraction(phase + 0.5), advance);
    case Wave::Square:
      // Two saws half a cycle apart differ by 1 in the first half and -1 in the second, and both
      // edges come out rounded.
      return Saw(Fraction(phase + 0.5), advance) - Saw(phase, advance);
  }
  return 0;
}

// A period of smoothed noise with no offset: the shape of a string as it is let go.
std::vector<float> PluckedString(size_t length, float brightness, Dice& dice) {
  std::vector<float> string(length);
  float smooth = 0;
  float sum = 0;
  for (size_t i = 0; i < length; ++i) {
    smooth += (dice.Roll() - smooth) * brightness;
    const float along = static_cast<float>(i) / length;
    // Adds a triangle that peaks at 1.5 one fifth along, where 0.2 * 5 and 0.8 * 1.25 are both 1,
    // like a string pulled near its end.
    sum += string[i] = smooth + std::min(along * 5, (1 - along) * 1.25f) * 1.5f;
  }
  // An offset would go round in the string's loop with the sound, so the mean is removed.
  for (float& point : string) point -= sum / length;
  return string;
}

}  // namespace

void AddTone(Signal& signal, Step& step, double pitch) {
  const auto wave = step.Choice<Wave>("wave", {"sine", "triangle", "saw", "square"});
  // An hz in the step wins over the pitch passed in. A pitch of 0 means that there is none, and hz
  // is read from the step.
  const Curve hz = pitch == 0 || step.Has("hz") ? step.ReadCurve("hz") : Curve({{0, pitch}});
  const Curve ratio = step.ReadCurve("ratio", "1");
  const Curve level = step.ReadCurve("level", "1");
  const Curve vibrato = step.ReadCurve("vibrato", "0");
  const double vibratoRate = step.Positive("vibratoRate", "5.5");
  const Curve fm = step.ReadCurve("fm", "0");
  const double fmRatio = step.Positive("fmRatio", "1");
  double phase = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const double time = Seconds(i);
    // Vibrato is in semitones: 1 bends the pitch up and down by a factor of about 1.06.
    const double bend = std::exp2(vibrato.At(time) / 12 * std::sin(Turn * vibratoRate * time));
    const double advance = hz.At(time) * ratio.At(time) * bend / SampleRate;
    // The shift affects where the wave is read, not the running phase, so the tone does not drift.
    // The phase is left unwrapped because a wrap would make this sine jump when fmRatio is not
    // whole.
    const double shift = fm.At(time) / Turn * std::sin(Turn * phase * fmRatio);
    signal[i] += static_cast<float>(level.At(time) * Oscillate(wave, Fraction(phase + shift), advance));
    phase += advance;
  }
}

void AddPluck(Signal& signal, Step& step, double pitch, Dice& dice) {
  const double period = SampleRate / (pitch == 0 || step.Has("hz") ? step.Positive("hz") : pitch);
  if (period < 4) step.Fail("is too high");
  const auto level = static_cast<float>(step.Number("level", "1"));
  const auto loss = static_cast<float>(Decayed(period / SampleRate, step.Positive("decay", "2")));
  // Averaging delays by half a sample; an all-pass supplies the fraction that keeps high notes in tune.
  const auto length = static_cast<size_t>(period - 0.6);
  // The 0.6 above keeps this rest between 0.1 and 1.1, away from 0, where the all-pass factor
  // would reach 1 and ring. A period of 100.3 gives length 99, rest 0.8 and a factor of 0.11.
  const double rest = period - 0.5 - static_cast<double>(length);
  const auto allPass = static_cast<float>((1 - rest) / (1 + rest));
  std::vector<float> string = PluckedString(length, static_cast<float>(step.Positive("brightness", "0.5")), dice);
  float previous = 0, previousMean = 0, tuned = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    float& point = string[i % length];
    signal[i] += point * level;
    const float mean = (point + previous) / 2;
    // On the right, tuned is still the last output and previousMean the last input, so both must
    // be updated after this line. The result goes back into the slot that was just played, to be
    // heard again one round later.
    tuned = allPass * (mean - tuned) + previousMean;
    previous = point;
    previousMean = mean;
    point = tuned * loss;
  }
}

void AddNoise(Signal& signal, Step& step, Dice& dice) {
  const auto color = step.Choice<NoiseColor>("color", {"white", "pink", "brown"});
  const Curve level = step.ReadCurve("level", "1");
  float slow = 0, middle = 0, fast = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float white = dice.Roll();
    // Three followers of the same noise, from sluggish to quick. The slower one is, the quieter it
    // gets, hence the larger factors below.
    slow += (white - slow) * 0.01f;
    middle += (white - middle) * 0.08f;
    fast += (white - fast) * 0.5f;
    const float pink = slow * 5 + middle * 1.8f + fast * 0.6f;
    const float sample = color == NoiseColor::White ? white : color == NoiseColor::Pink ? pink * 0.7f : slow * 10;
    signal[i] += sample * static_cast<float>(level.At(Seconds(i)));
  }
}

void AddCrackle(Signal& signal, Step& step, Dice& dice) {
  const Curve rate = step.ReadCurve("rate");
  const Curve level = step.ReadCurve("level", "1");
  const auto keep = static_cast<float>(Decayed(Seconds(1), step.Positive("decay", "0.02")));
  Frame burst(0);
  for (size_t i = 0; i < signal.size(); ++i) {
    // Dividing by SampleRate turns a rate per second into a threshold per frame. A new burst
    // replaces the old one.
    if (std::abs(dice.Roll()) < rate.At(Seconds(i)) / SampleRate) {
      const float side = dice.Roll() * 0.4f;
      burst = Frame(1 - side, 1 + side) * (0.65f + dice.Roll() * 0.35f);
    }
    signal[i] += burst * dice.Roll() * static_cast<float>(level.At(Seconds(i)));
    // Once it is inaudible the burst is set to 0, so it does not shrink on into tiny numbers.
    burst *= burst.x > 1e-6f ? keep : 0;
  }
}

}  // namespace barricade::sound
