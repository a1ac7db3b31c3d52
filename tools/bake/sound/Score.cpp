/*
 * Turns the text of a Notes step into a flat list of notes. ReadPhrase walks the words once, each
 * word but a bar line taking one step of time, and ReadScore then copies the phrase to every bar
 * and repeat asked for. All times here are in beats; the renderer turns them into seconds.
 * Anything malformed ends in Step::Fail, which throws.
 */
#include "bake/sound/Score.h"

#include <cmath>

#include "engine/base/Strings.h"

namespace barricade::sound {
namespace {

constexpr double BeatsPerBar = 4;

struct Phrase {
  std::vector<Note> notes;
  // Counts rests too, so a repeat begins after the phrase's closing silence.
  double length = 0;
};

// "A4", "C#5", "Bb2", or "x" for a drum.
double Pitch(std::string_view name, const Step& step) {
  if (name == "x") return 0;
  // The position in this string is the number of semitones above C: D is 2, F is 5, B is 11.
  const size_t letter = name.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
  const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
  const auto octave =
      letter == std::string_view::npos ? std::nullopt : engine::ParseNumber<int>(name.substr(accidental ? 2 : 1));
  if (!octave) step.Fail("'" + std::string(name) + "' is not a note");
  // A4 is 9 semitones above C4. For "C#5" this is 0 + 1 + 12 - 9 = 4, which gives about 554.4 Hz.
  const double aboveA4 = static_cast<int>(letter) + accidental + (*octave - 4) * 12 - 9;
  return 440 * std::exp2(aboveA4 / 12);
}

// Takes the mark of an accent or of a soft note off the word.
float TakeStrength(std::string_view& word) {
  const float strength = word.ends_with('!') ? 1.35f : word.ends_with('?') ? 0.5f : 1;
  if (strength != 1) word.remove_suffix(1);
  return strength;
}

Phrase ReadPhrase(Step& step) {
  const double beats = step.Positive("step");
  const double swing = step.Number("swing", "0") * beats;
  Phrase phrase;
  size_t sounding = 0;  // the first note that a "-" prolongs
  for (std::string_view word : engine::SplitWords(step.Body())) {
    if (word == "|") {
      // Steps such as a third of a beat do not add up exactly, hence the tolerance.
      if (std::abs(std::remainder(phrase.length, BeatsPerBar)) > 0.01) step.Fail("a bar is not four beats long");
      continue;
    }
    // A rest moves this past the last note, so a "-" after it prolongs nothing.
    if (word != "-") sounding = phrase.notes.size();
    if (word != "-" && word != ".") {
      const float strength = TakeStrength(word);
      // Delays every second step: with a step of 0.5 and a swing of 0.2, the second word starts at
      // 0.6. The phrase's own length stays unswung, so delays do not add up.
      const double start = phrase.length + (std::lround(phrase.length / beats) % 2 ? swing : 0);
      for (const std::string_view name : engine::Split(word, '+')) {
        phrase.notes.push_back({start, 0, Pitch(name, step), strength});
      }
    }
    for (size_t i = sounding; i < phrase.notes.size(); ++i) phrase.notes[i].length += beats;
    phrase.length += beats;
  }
  return phrase;
}

}  // namespace

std::vector<Note> ReadScore(Step& step) {
  const Phrase phrase = ReadPhrase(step);
  const double repeats = step.Positive("repeat", "1");
  std::vector<Note> notes;
  for (const double bar : step.Numbers("bars", "1")) {
    if (bar < 1) step.Fail("bars count from 1");
    for (int turn = 0; turn < repeats; ++turn) {
      for (Note note : phrase.notes) {
        // Repeats follow the phrase's length, not the bar lines: from bar 3, the second turn of a
        // four-beat phrase starts at 8 + 4 = 12.
        note.start += (bar - 1) * BeatsPerBar + turn * phrase.length;
        notes.push_back(note);
      }
    }
  }
  return notes;
}

}  // namespace barricade::sound
