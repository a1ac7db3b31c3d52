/*
 * Keeps a game alive between commands and turns each command's outcome into JSON. Begin and End
 * bracket the life of one engine; the restarts change the options, then call End and Begin.
 * Failures and logged errors are gathered here rather than in the game, so they outlast a restart
 * and decide the exit code.
 */
#include "drive/Driver.h"

#include "drive/Commands.h"
#include "drive/State.h"
#include "engine/platform/FatalError.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/storage/Files.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

// Lets a signal cut a long command short.
struct SignalWatch : Tracked {
  SignalWatch() {
    Engine::Current().On(Phase::Input).Subscribe(this, [] {
      if (QuitSignalled()) Engine::Current().RequestQuit();
    });
  }
};

// Asked before a command and again after it, so that a fatal error raised meanwhile turns its
// result into a failure.
void RequireNoFatalError() {
  if (FatalError()) throw CommandError(*FatalError());
}

}  // namespace

struct Driver::Graphics {
  // Declared first, so the context is made before the renderer and destroyed after it.
  OffscreenContext context;
  FrameRenderer renderer;
};

Driver::Driver(Options options, Starter start) : options_(std::move(options)), start_(std::move(start)) { Begin(); }

Driver::~Driver() = default;

JObject Driver::Run(std::string_view line) {
  try {
    RequireNoFatalError();
    if (Engine::Current().QuitRequested()) throw CommandError("the game has quit");
    const JObject result = RunCommand(*this, line);
    RequireNoFatalError();
    return JObject{{"ok", true}}.Merge(result);
  } catch (const std::exception& error) {
    // Never reset: one failed command makes Finish return 1. The message may quote bytes of the
    // line itself, hence the conversion to valid UTF-8.
    failed_ = true;
    return {{"ok", false}, {"error", ToValidUtf8(error.what())}};
  }
}

void Driver::Restart(Ending ending, double secondsAway) {
  options_.engine.virtualStart = WallClock::UnixSeconds() + Saturate<int64_t>(secondsAway);
  End(ending);
  Begin();
}

void Driver::RestartIn(const std::filesystem::path& dataDir, int64_t now) {
  options_.engine.dataDir = dataDir;
  options_.engine.virtualStart = now;
  End(Ending::Quit);
  Begin();
}

int Driver::Finish() {
  End(Ending::Quit);
  return failed_ || ErrorCount() > 0 ? 1 : 0;
}

FrameRenderer& Driver::Renderer() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  return graphics_->renderer;
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
  Renderer().Draw();
  ReplaceFile(file, Renderer().ReadBack().EncodePng());
}

int Driver::ErrorCount() const { return errorCount_ + Log::ErrorCount(); }

std::vector<std::string> Driver::TakeErrors() {
  CollectErrors();
  errorCount_ = 0;
  return std::exchange(errors_, {});
}

void Driver::Begin() {
  game_.emplace(options_);
  WatchDefeats();
  start_(*game_);
  Global<SignalWatch>();
  Engine::Current().Step();
}

void Driver::End(Ending ending) {
  // A kill skips the game's own Finish.
  if (game_ && ending == Ending::Quit && game_->Finish() != 0) failed_ = true;
  graphics_.reset();
  game_.reset();
  // Comes last, so that errors logged while the game is torn down count too.
  CollectErrors();
}

void Driver::CollectErrors() {
  errorCount_ += Log::ErrorCount();
  for (std::string& error : Log::TakeErrors()) errors_.push_back(std::move(error));
}

}  // namespace barricade
