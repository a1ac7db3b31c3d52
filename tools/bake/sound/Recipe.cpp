/*
 * Parses a recipe as XML and turns it into finished samples in two stages. A Renderer first
 * applies the child steps in document order to a silent signal, each adding to or changing what
 * the steps before it left there; layers and instruments recurse through the same Run on signals
 * of their own. The whole is then filtered, given its ends and set to its loudness. One Renderer
 * lives for one recipe, so its dice and its instruments are shared by every nested step.
 */
#include "bake/sound/Recipe.h"

#include <map>

#include "bake/sound/Effects.h"
#include "bake/sound/Generators.h"
#include "bake/sound/Score.h"

namespace barricade::sound {
namespace {

// In seconds. A layer cut off at full swing would click.
constexpr double EdgeFade = 0.004;
// How long a loop may ring on into its own beginning.
constexpr double LoopTail = 6;
constexpr double LoudnessWindow = 0.2;
// Full scale is 1. A sound above this is refused, not clipped or turned down.
constexpr float HighestPeak = 0.9f;

// The step's `level` and `pan` as a gain for each side.
Frame Placement(Step& step) {
  // Moving to one side only lowers the other: a pan of 0.5 gives gains of 0.5 and 1, and 0 leaves
  // both at 1.
  const auto pan = static_cast<float>(step.Number("pan", "0"));
  return Frame(std::min(1 - pan, 1.0f), std::min(1 + pan, 1.0f)) * static_cast<float>(step.Number("level", "1"));
}

class Renderer {
 public:
  explicit Renderer(double secondsPerBeat) : secondsPerBeat_(secondsPerBeat) {}

  // Children() makes new Steps on each call, so an instrument's steps can run again for every new
  // note with their lists of read attributes empty. The parent's own attributes are left for its
  // caller to check.
  Signal Run(const Step& parent, double seconds, double pitch) {
    Signal signal = Silence(seconds);
    for (Step& step : parent.Children()) {
      Apply(signal, step, pitch);
      // Only after Apply, since reading an attribute is what marks it as known.
      step.RejectUnread();
    }
    return signal;
  }

 private:
  // Keeps what each note sounded like, because a score repeats the same few notes. The strength is
  // no part of the key: it is applied while mixing.
  struct Instrument {
    Step steps;
    double release;
    std::map<std::pair<double, double>, Signal> played;  // by pitch and length
  };

  void Apply(Signal& signal, Step& step, double pitch) {
    const std::string_view name = step.Name();
    if (name == "Tone") return AddTone(signal, step, pitch);
    if (name == "Pluck") return AddPluck(signal, step, pitch, dice_);
    if (name == "Noise") return AddNoise(signal, step, dice_);
    if (name == "Crackle") return AddCrackle(signal, step, dice_);
    if (name == "Layer") return AddLayer(signal, step, pitch);
    if (name == "Notes") return AddNotes(signal, step);
    if (name == "Instrument") return Define(step);
    if (!ApplyEffect(signal, step)) step.Fail("is not a step of a recipe");
  }

  void AddLayer(Signal& signal, Step& step, double pitch) {
    const Frame gain = Placement(step);
    // Each start renders the layer anew, so the dice give every repeat different noise. In a sound
    // of 2 seconds, a start at 0.5 leaves room for 1.5, and a longer `length` is cut to that.
    for (const double start : step.Numbers("at", "0")) {
      const double room = Seconds(signal.size()) - start;
      if (start < 0 || room <= 0) step.Fail("starts outside its sound");
      Signal layer = Run(step, step.Has("length") ? std::min(step.Positive("length"), room) : room, pitch);
      FadeOut(layer, EdgeFade);
      Mix(signal, layer, FrameCount(start), gain);
    }
  }

  void Define(Step& step) {
    // Makes no sound by itself. A second definition of a name replaces the first along with its
    // kept notes, for the Notes steps that follow. The key is a view into the XML document, which
    // must outlive this Renderer.
    instruments_.insert_or_assign(step.Text("name"), Instrument{step, step.Positive("release", "0.05")});
  }

  void AddNotes(Signal& signal, Step& step) {
    const auto instrument = instruments_.find(step.Text("instrument"));
    if (instrument == instruments_.end()) step.Fail("names no instrument above it");
    const Frame gain = Placement(step);
    for (const Note& note : ReadScore(step)) {
      // No player strikes twice with quite the same force.
      const float strength = note.strength * (1 + dice_.Roll() * 0.1f);
      // The roll moves the strength by up to a tenth either way, so an accent of 1.35 lands
      // between 1.215 and 1.485. Mix drops whatever rings past the end of the signal.
      Mix(signal, Play(instrument->second, note), FrameCount(note.start * secondsPerBeat_), gain * strength);
    }
  }

  const Signal& Play(Instrument& instrument, const Note& note) {
    // A note not played before gets an empty signal here, which the next line takes as the sign to
    // render it.
    Signal& signal = instrument.played[{note.pitch, note.length}];
    if (signal.empty()) {
      // The release comes on top of the written length and the fade covers just that part: a beat
      // of 0.5 seconds with a release of 0.05 gives 0.55 seconds, at full level for the first 0.5.
      signal = Run(instrument.steps, note.length * secondsPerBeat_ + instrument.release, note.pitch);
      FadeOut(signal, instrument.release);
    }
    return signal;
  }

  double secondsPerBeat_;
  Dice dice_;
  std::map<std::string_view, Instrument> instruments_;
};

// Offsets and rumble use up headroom and are not heard.
void RemoveRumble(Signal& signal) {
  Resonator filter(28, 0.7);
  for (Frame& frame : signal) frame = filter.Pass(frame).high;
}

// Expects a signal rendered beyond `length`. The fade brings the tail to zero; the tail is then
// added from the beginning on, so the first frame carries on where the last one stops. A loop
// shorter than the tail is passed several times: with 4 seconds, the frames at 4 and at 8 seconds
// both land on 0.
void WrapTail(Signal& signal, size_t length) {
  FadeOut(signal, LoopTail / 2);
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

void SoftenEnds(Signal& signal) {
  // 22 frames, enough to start from zero without dulling the attack.
  const size_t rise = std::min(FrameCount(0.0005), signal.size());
  for (size_t i = 0; i < rise; ++i) signal[i] *= static_cast<float>(i) / rise;
  FadeOut(signal, Seconds(signal.size()) * 0.15);
}

// The power of the loudest fifth of a second in decibels, with the bass counted less, as the ear does.
double Loudness(const Signal& signal) {
  Resonator ear(80, 0.5);
  // Running totals, so that the energy of any window is one subtraction instead of a new sum.
  std::vector<double> energy{0};
  const size_t window = FrameCount(LoudnessWindow);
  double loudest = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const Frame heard = ear.Pass(signal[i]).high;
    energy.push_back(energy.back() + (heard.x * heard.x + heard.y * heard.y) / 2);
    loudest = std::max(loudest, energy.back() - energy[i < window ? 0 : i - window]);
  }
  // Divides by the whole window even when the sound is shorter: one of half the window reads about
  // 3 dB lower than a steady one. Silence gives minus infinity.
  return 10 * std::log10(loudest / window);
}

void SetLoudness(Signal& signal, Step& sound) {
  const double present = Loudness(signal);
  // Written as a negation so that a NaN fails too.
  if (!(present > -100)) sound.Fail("is silent");
  // Decibels of amplitude, hence 20: from -20 to a wanted -14 is 6 dB, a gain of about 2.
  const auto gain = static_cast<float>(std::pow(10, (sound.Number("loudness") - present) / 20));
  float peak = 0;
  for (Frame& frame : signal) {
    frame *= gain;
    peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
  }
  if (peak > HighestPeak) sound.Fail("peaks at " + std::to_string(peak) + ": lower its loudness or add a Drive");
}

}  // namespace

Signal Render(std::string_view recipe) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(recipe.data(), recipe.size());
  if (!parsed) throw RecipeError(parsed.description(), parsed.offset);
  Step sound(document.document_element());
  if (sound.Name() != "Sound" && sound.Name() != "Loop") sound.Fail("is neither a Sound nor a Loop");
  const bool loops = sound.Name() == "Loop";
  // Without a tempo a beat lasts one second, so `length` then counts seconds. At tempo 120, a
  // length of 8 is 4 seconds.
  const double secondsPerBeat = 60 / sound.Positive("tempo", "60");
  const double seconds = sound.Positive("length") * secondsPerBeat;

  // New dice start from the same seed, so a recipe gives the same samples each time.
  Signal signal = Renderer(secondsPerBeat).Run(sound, loops ? seconds + LoopTail : seconds, 0);
  RemoveRumble(signal);
  loops ? WrapTail(signal, FrameCount(seconds)) : SoftenEnds(signal);
  // Last, because the filter, the wrapped tail and the fades all change the level. It also reads
  // `loudness`, which RejectUnread would otherwise report.
  SetLoudness(signal, sound);
  sound.RejectUnread();
  return signal;
}

}  // namespace barricade::sound
