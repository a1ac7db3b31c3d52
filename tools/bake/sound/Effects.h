// The steps that change the sound made so far.
#pragma once

#include "bake/sound/Signal.h"
#include "bake/sound/Step.h"

namespace barricade::sound {

// False if the step is not an effect.
bool ApplyEffect(Signal& signal, Step& step);

}  // namespace barricade::sound
