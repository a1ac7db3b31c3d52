// barricade: the game in a window.

#include "app/FailureNotice.h"
#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Environment.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/storage/Database.h"

namespace barricade {
namespace {

struct Outcome {
  int exitCode;
  std::optional<std::string> failure;
};

Outcome Play(Window& window, const Options& options, PicturePrefetch prefetch) {
  try {
    Game game(options);
    Global<PicturePrefetch>() = std::move(prefetch);
    game.Start();
    // Opening the sound device can take a tenth of a second; what plays before it is sounded once it is there.
    window.Run([] { Mixer::Current().ConnectSpeaker(); });
    return {game.Finish(), game.Failure()};
  } catch (const DatabaseError& error) {
    Log::Error("{}", error.what());
    return {1, error.what()};
  }
}

int Run(const Options& options) {
  WatchQuitSignals();
  // The atlases of the loading board decode while the window opens.
  const std::filesystem::path shipped =
      options.engine.shippedDir.empty() ? DataFolder::Shipped() : options.engine.shippedDir;
  PicturePrefetch prefetch({shipped / "UI.png", shipped / "Effects.png"});
  Window window({.title = "Barricade",
                 .width = options.Size().width,
                 .height = options.Size().height,
                 .shrinkToFit = !options.size,
                 .icon = "WindowIcon"});
  const Outcome outcome = Play(window, options, std::move(prefetch));
  if (outcome.failure) {
    // An engine of its own, so that nothing of the failed game runs behind the notice.
    const Engine engine(options.engine);
    FailureNotice::Show(*outcome.failure);
    window.Run();
  }
  return outcome.exitCode;
}

}  // namespace
}  // namespace barricade

int main(int argc, char** argv) { return barricade::RunProgram(barricade::Program::Game, argc, argv, barricade::Run); }
