// One run of the game, with or without a window: the engine, and the wiring between the subsystems.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"

namespace barricade {

class LocalServer;

// Whoever makes it runs the engine's frames, and then calls `Finish`. Dropping it without that is like a kill.
class Game {
 public:
  static constexpr const char* FirstScene = "Menu";

  // Throws when the data folder cannot be used.
  explicit Game(const Options& options);
  ~Game();

  // The scene comes up in the first frames. One that is missing or damaged is a fatal error.
  void Start(const std::string& scene = FirstScene);

  // Lets the game save, unless a fatal error ended it. Returns the exit code.
  int Finish();
  // What the player must be told after `Finish`: the fatal error, or that the last save failed.
  std::optional<std::string> Failure() const;

 private:
  void ConnectClient(const Options& options);

  Engine engine_;
  // Null when the game talks to a server outside this process.
  std::unique_ptr<LocalServer> server_;
};

}  // namespace barricade
