// A scene of the tests' own, with a little of everything that the engine draws.
#pragma once

#include <string>
#include <vector>

#include "app/Game.h"

namespace barricade {

// What the stage has heard of since the engine started: "press 2", "typed abc", "paused", "resumed".
std::vector<std::string>& StageLog();

// Its buttons are Stage.Press (two in view and one scrolled away), Stage.Cover, which puts a sheet over them all, and
// Stage.Leave, which quits; its field is Stage.Typed.
void StartTestStage(Game& game);

}  // namespace barricade
