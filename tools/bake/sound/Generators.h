// The steps that add new sound to a signal.
#pragma once

#include <random>

#include "bake/sound/Signal.h"
#include "bake/sound/Step.h"

namespace barricade::sound {

// The same numbers on every machine, which the standard's distributions do not promise.
class Dice {
 public:
  // From -1 to 1.
  float Roll() { return static_cast<float>(engine_() / 2147483648.0 - 1); }

 private:
  std::mt19937 engine_;
};

// `pitch` is that of the note being played, in hertz; a step's own `hz` takes its place.
void AddTone(Signal& signal, Step& step, double pitch);
void AddPluck(Signal& signal, Step& step, double pitch, Dice& dice);
void AddNoise(Signal& signal, Step& step, Dice& dice);
void AddCrackle(Signal& signal, Step& step, Dice& dice);

}  // namespace barricade::sound
