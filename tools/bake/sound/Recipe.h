// Turns a sound recipe into samples. docs/CONTENT.md describes the language.
#pragma once

#include <string_view>

#include "bake/sound/Signal.h"

namespace barricade::sound {

// The result is at the recipe's loudness, and either starts and ends in silence or loops without a seam.
// Throws RecipeError.
Signal Render(std::string_view recipe);

}  // namespace barricade::sound
