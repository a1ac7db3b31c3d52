#include "app/Game.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/FatalError.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace barricade {

Game::Game(const Options& options) : engine_(options.engine) {
  Screen::SetSize(options.Size().width, options.Size().height);
}

void Game::Start(const std::string& scene) {
  try {
    RequireTemplate(scene);
    World::Current().LoadScene(scene);
  } catch (const ContentError& error) {
    ReportFatalError(error.what());
  }
}

int Game::Finish() {
  if (FatalError()) return 1;
  engine_.Quit();
  return engine_.ExitCode();
}

}  // namespace barricade
