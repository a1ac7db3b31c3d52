// One run of the game, with or without a window: the engine, and the wiring between the subsystems.
#pragma once

#include <string>

#include "app/Options.h"

namespace barricade {

// Whoever makes it runs the engine's frames, and then calls `Finish`. Dropping it without that is like a kill.
class Game {
 public:
  static constexpr const char* FirstScene = "Menu";

  // Throws when the data folder cannot be used.
  explicit Game(const Options& options);

  // The scene comes up in the first frames. One that is missing or damaged is a fatal error.
  void Start(const std::string& scene = FirstScene);

  // Lets the game save, unless a fatal error ended it. Returns the exit code.
  int Finish();

 private:
  Engine engine_;
};

}  // namespace barricade
