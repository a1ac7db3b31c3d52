// Reads the note list of a Notes step.
#pragma once

#include <vector>

#include "bake/sound/Step.h"

namespace barricade::sound {

struct Note {
  double start;   // in beats
  double length;  // in beats
  double pitch;   // in hertz; 0 for a drum
  float strength;
};

// Every note that the step plays, with its repeats, at each of its bars.
std::vector<Note> ReadScore(Step& step);

}  // namespace barricade::sound
