// The game without a window, on a virtual clock, run by lines of text.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "core/json/Json.h"

namespace engine {
class FrameRenderer;
}

namespace barricade {

class Driver {
 public:
  // Prepares a new engine and starts its first scene; it runs again for every restart.
  using Starter = std::function<void(Game&)>;

  // The options must ask for a virtual clock. The first scene is up when this returns.
  explicit Driver(
      Options options, Starter start = [](Game& game) { game.Start(); });
  ~Driver();

  // Answers {"ok":true,…} or {"ok":false,"error":…}. Commands.cpp lists the commands.
  JObject Run(std::string_view line);

  // Ends the game, as a quit or as a kill would, and starts it again on the same folder that many seconds later.
  enum class Ending { Quit, Kill };
  void Restart(Ending ending = Ending::Quit, double secondsAway = 0);
  // Quits the game, and starts it on another data folder with the clock at the Unix second `now`.
  void RestartIn(const std::filesystem::path& dataDir, int64_t now);

  // Quits the game and drops its engine. The exit code is not 0 if a command failed or an error was logged.
  int Finish();

  // Made on first use: until then the game needs no graphics at all.
  FrameRenderer& Renderer();
  void SaveScreenshot(const std::filesystem::path& file);

  // Over all restarts. Errors that are taken no longer count.
  int ErrorCount() const;
  std::vector<std::string> TakeErrors();

 private:
  struct Graphics;

  void Begin();
  void End(Ending ending);
  void CollectErrors();

  Options options_;
  Starter start_;
  std::optional<Game> game_;
  std::unique_ptr<Graphics> graphics_;
  std::vector<std::string> errors_;
  int errorCount_ = 0;
  bool failed_ = false;
};

}  // namespace barricade
