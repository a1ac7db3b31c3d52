// Lets the game's code name the engine's types without a prefix.
#pragma once

namespace engine {}

namespace barricade {
using namespace engine;
}
