/*
 * Wires one run of the game around its engine member and ends it in order. The constructor sets up
 * resources, the start's judge, the report of failed saves, the ports and the client; Start then
 * loads a scene, and Finish quits the engine and picks the exit code. Errors take two ways: a
 * DatabaseError leaves the constructor, while a scene's ContentError goes to StartChain.
 */
#include "app/Game.h"

#include "app/StartJudge.h"
#include "app/ports/GamePorts.h"
#include "client/host/BuildSettings.h"
#include "client/host/StartChain.h"
#include "core/resources/ResManager.h"
#include "core/resources/StartTrial.h"
#include "desktop/DesktopHost.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/FatalError.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "generated/text/Shell.h"
#include "server/LocalServer.h"
#include "shell/common/CommonTip.h"
#include "shell/layers/ModTip.h"

namespace barricade {
namespace {

void WarnOfFailedSave() {
  if (ModTip::Ins()) Toast(LString::Save_Failed);
}

std::unique_ptr<LocalServer> StartServer(const std::filesystem::path& folder, const std::filesystem::path& shippedDir) {
  try {
    return std::make_unique<LocalServer>(folder, shippedDir);
  } catch (const DatabaseError& error) {
    // Thrown again as the same type, so that a caller that catches DatabaseError still gets it,
    // now with the folder named.
    throw DatabaseError(
        fmt::format("Cannot open the built-in server's records in {}: {}. The saved game is not among them.",
                    folder.string(), error.what()));
  }
}

}  // namespace

Game::Game(const Options& options) : engine_(options.engine) {
  Screen::SetSize(options.Size().width, options.Size().height);
  // Before anything is loaded, so that patches reach the first scene too.
  ResManager::Ins();
  StartJudge::Install();
  // A save that cannot be opened stops the start here, with its reason.
  Preferences& store = Global<Preferences>();
  store.OnFailure.Subscribe(store, WarnOfFailedSave);
  GamePorts::Connect();
  ConnectClient(options);
}

Game::~Game() = default;

void Game::Start(const std::string& scene) {
  Global<StartTrial>().Prepare();
  try {
    // The result is dropped: the call is there to throw a ContentError for a bad scene before the
    // world is asked to load it.
    RequireTemplate(scene);
    World::Current().LoadScene(scene);
  } catch (const ContentError& error) {
    StartChain::Fail(error.what());
  }
}

int Game::Finish() {
  if (FatalError()) return 1;
  // The player left: the start on trial did not fail, and the next one is made on the same files.
  Global<StartTrial>().Abandon();
  engine_.Quit();
  // Failure is asked after Quit, since the last save may fail there and must turn the exit code
  // into 1.
  return Failure() ? 1 : engine_.ExitCode();
}

std::optional<std::string> Game::Failure() const {
  const std::string& unsaved = Global<Preferences>().Failure();
  // A fatal error goes before a failed save. With neither, the empty FatalError() is returned, and
  // there is nothing to tell.
  if (FatalError() || unsaved.empty()) return FatalError();
  return fmt::format("{}. The save before it is still in {}.", unsaved, engine_.DataDir().string());
}

void Game::ConnectClient(const Options& options) {
  HostRuntime::Install(std::make_shared<DesktopHost>(options.tv));
  if (options.tv) BuildSettings::Current().UseTvConfig();
  if (options.server.empty()) server_ = StartServer(engine_.DataDir() / "server", engine_.ShippedDir());
  BuildSettings::Current().UseServer(server_ ? server_->Origin() : options.server);
}

}  // namespace barricade
