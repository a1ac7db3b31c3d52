#include "app/Game.h"

#include "app/ports/GamePorts.h"
#include "client/host/BuildSettings.h"
#include "core/resources/ResManager.h"
#include "desktop/DesktopHost.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/FatalError.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "server/LocalServer.h"

namespace barricade {

Game::Game(const Options& options) : engine_(options.engine) {
  Screen::SetSize(options.Size().width, options.Size().height);
  // Before anything is loaded, so that patches reach the first scene too.
  ResManager::Ins();
  // A save that cannot be opened stops the start here, with its reason.
  Global<Preferences>();
  GamePorts::Connect();
  ConnectClient(options);
}

Game::~Game() = default;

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

void Game::ConnectClient(const Options& options) {
  HostRuntime::Install(std::make_shared<DesktopHost>(options.tv));
  if (options.tv) BuildSettings::Current().UseTvConfig();
  if (options.server.empty())
    server_ = std::make_unique<LocalServer>(engine_.DataDir() / "server", engine_.ShippedDir());
  BuildSettings::Current().UseServer(server_ ? server_->Origin() : options.server);
}

}  // namespace barricade
