/*
 * Changes a signal in place, one named step at a time. ApplyEffect finds the step's name in a
 * table and calls its function, which reads its parameters first and then goes through the frames
 * in order. Plain changes of loudness share Scale, while the filters, Echo and Reverb carry state
 * from frame to frame that starts afresh with each step. The signal keeps its length, so an echo
 * or reverb tail is cut off where the signal ends.
 */
#include "bake/sound/Effects.h"

#include <array>

namespace barricade::sound {
namespace {

// Far below hearing, and far above the tiny numbers on which processors slow to a crawl.
constexpr float Floor = 1e-15f;

// Asks for the level once per frame, from the first to the last. Tremolo depends on that, since
// its phase grows with each call.
template <class Level>
void Scale(Signal& signal, Level level) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= static_cast<float>(level(Seconds(i)));
}

// Rises in a straight line during attack, stays at 1 during hold, then falls towards sustain. With
// a sustain of 0.25, the other 0.75 is the part that decays. The attack must be positive because
// the time is divided by it.
void Envelope(Signal& signal, Step& step) {
  const double attack = step.Positive("attack", "0.001");
  const double fallStart = attack + step.Number("hold", "0");
  const double decay = step.Positive("decay");
  const double sustain = step.Number("sustain", "0");
  Scale(signal, [&](double time) {
    if (time < fallStart) return std::min(time / attack, 1.0);
    return sustain + (1 - sustain) * Decayed(time - fallStart, decay) + Floor;
  });
}

void Gain(Signal& signal, Step& step) {
  const Curve level = step.ReadCurve("level");
  Scale(signal, [&](double time) { return level.At(time); });
}

void Tremolo(Signal& signal, Step& step) {
  const Curve rate = step.ReadCurve("rate");
  const double depth = step.Number("depth");
  double phase = 0;
  Scale(signal, [&](double time) {
    // Summing the phase keeps the swing smooth while the rate changes; rate times time would jump.
    phase += rate.At(time) / SampleRate;
    // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
    return 1 - depth * (0.5 - 0.5 * std::cos(Turn * phase));
  });
}

// Output selects which band of the resonator's result is kept, so one body serves all three
// filters. The same resonator is retuned for each frame, which lets hz move without losing the
// filter's state.
template <Frame Resonator::Bands::*Output>
void Filter(Signal& signal, Step& step) {
  const Curve hz = step.ReadCurve("hz");
  Resonator filter(hz.At(0), step.Positive("q", "0.7"));
  for (size_t i = 0; i < signal.size(); ++i) {
    filter.Tune(hz.At(Seconds(i)));
    signal[i] = filter.Pass(signal[i] + Floor).*Output;
  }
}

// The three lowest resonances of a throat.
void Vowel(Signal& signal, Step& step) {
  const std::array formants{step.ReadCurve("f1"), step.ReadCurve("f2"), step.ReadCurve("f3", "2500")};
  constexpr std::array Weights{1.0f, 0.8f, 0.35f};
  const double q = step.Positive("q", "5");
  // Each formant needs a resonator of its own, as each keeps its own state. The 1000 is never
  // heard, since Tune comes before the first Pass.
  std::vector<Resonator> throat(formants.size(), Resonator(1000, q));
  for (size_t i = 0; i < signal.size(); ++i) {
    Frame voiced(0);
    for (size_t n = 0; n < formants.size(); ++n) {
      throat[n].Tune(formants[n].At(Seconds(i)));
      // The resonators work side by side on the same input, so the sum is gathered apart and
      // signal[i] is replaced after the last one.
      voiced += throat[n].Pass(signal[i] + Floor).band * Weights[n];
    }
    signal[i] = voiced * 2.0f;
  }
}

// Quiet sounds grow by nearly the whole amount and loud ones flatten below 1: with 3, an input of
// 0.1 gives 0.29 and 1 gives 0.995.
void Drive(Signal& signal, Step& step) {
  const auto amount = static_cast<float>(step.Positive("amount"));
  for (Frame& frame : signal) frame = Frame(std::tanh(frame.x * amount), std::tanh(frame.y * amount));
}

// Each repeat is duller than the last, and comes from the other side.
void Echo(Signal& signal, Step& step) {
  Signal line(FrameCount(step.Positive("time")) + 1, Frame(0));
  const auto feedback = static_cast<float>(step.Number("feedback", "0.3"));
  const auto mix = static_cast<float>(step.Number("mix"));
  Resonator dull(step.Positive("hz", "2500"), 0.6);
  for (size_t i = 0; i < signal.size(); ++i) {
    // The slot still holds what was written one full round ago, so it must be read before it is
    // overwritten.
    Frame& slot = line[i % line.size()];
    const Frame repeat = dull.Pass(slot + Floor).low;
    // The right side goes in weaker, and the repeat returns with its sides swapped. This takes
    // signal[i] before the repeat is mixed in below; otherwise the repeat would enter the line
    // twice.
    slot = signal[i] * Frame(1, 0.4f) + Frame(repeat.y, repeat.x) * feedback;
    signal[i] += repeat * mix;
  }
}

// Eight delay lines of unrelated lengths that feed one another.
class Room {
 public:
  explicit Room(double decay) {
    for (const size_t length : {1031, 1327, 1523, 1871, 2053, 2399, 2711, 3089}) {
      // A longer line loses more on each trip, so that all of them fade equally fast in time.
      lines_.push_back({std::vector<float>(length), static_cast<float>(Decayed(Seconds(length), decay))});
    }
    for (const size_t length : {142, 107, 379, 277}) diffusers_.emplace_back(length);
  }

  Frame Pass(float in) {
    in = Diffuse(in + Floor);
    float sum = 0;
    // Moving only 0.6 of the way to the new sample softens the highs on each trip. All outputs
    // have to be ready before the next loop, which needs their sum.
    for (Line& line : lines_) sum += line.out += (line.samples[time_ % line.samples.size()] - line.out) * 0.6f;
    Frame out(0);
    for (size_t n = 0; n < lines_.size(); ++n) {
      Line& line = lines_[n];
      // Taking off a quarter of the sum, 2 / 8 for eight lines, mixes them without adding or
      // losing energy; keep alone sets the fading. Another number of lines needs another divisor.
      line.samples[time_ % line.samples.size()] = (line.out - sum / 4) * line.keep + (n % 3 == 0 ? -in : in);
      out[n % 2] += n % 4 < 2 ? line.out : -line.out;
    }
    // One clock serves the lines and the diffusers, so it moves once per Pass, after both have
    // used it.
    ++time_;
    return out * 0.35f;
  }

 private:
  struct Line {
    std::vector<float> samples;
    float keep;
    float out = 0;
  };

  // A chain of all-pass filters: each smears a click in time but leaves the balance of pitches as
  // it was.
  float Diffuse(float in) {
    for (std::vector<float>& samples : diffusers_) {
      float& slot = samples[time_ % samples.size()];
      const float delayed = slot;
      slot = in + delayed * 0.65f;
      in = delayed - slot * 0.65f;
    }
    return in;
  }

  std::vector<Line> lines_;
  std::vector<std::vector<float>> diffusers_;
  size_t time_ = 0;
};

void Reverb(Signal& signal, Step& step) {
  Room room(step.Positive("decay"));
  const auto mix = static_cast<float>(step.Number("mix"));
  Resonator mud(220, 0.7);
  for (Frame& frame : signal) {
    // Just the part above the lows enters the room, which keeps the tail from booming. The dry
    // frame keeps its lows.
    const Frame clear = mud.Pass(frame + Floor).high;
    frame += room.Pass((clear.x + clear.y) / 2) * mix;
  }
}

struct Effect {
  std::string_view name;
  void (*apply)(Signal&, Step&);
};

constexpr Effect Effects[] = {
    {"Envelope", Envelope},
    {"Gain", Gain},
    {"Tremolo", Tremolo},
    {"LowPass", Filter<&Resonator::Bands::low>},
    {"BandPass", Filter<&Resonator::Bands::band>},
    {"HighPass", Filter<&Resonator::Bands::high>},
    {"Vowel", Vowel},
    {"Drive", Drive},
    {"Echo", Echo},
    {"Reverb", Reverb},
};

}  // namespace

bool ApplyEffect(Signal& signal, Step& step) {
  for (const Effect& effect : Effects) {
    if (effect.name != step.Name()) continue;
    effect.apply(signal, step);
    return true;
  }
  return false;
}

}  // namespace barricade::sound
