/*
 * Runs the game in a window on a virtual display and works it with xdotool. A table pairs each
 * command with a condition that shows the game has taken it in, and a Draw subscriber issues the
 * next command once that condition holds. The test therefore runs inside the game's own loop.
 */
#include "engine/platform/Window.h"

#include "drive/Subprocess.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "play/PlayTest.h"
#include "play/TestStage.h"

namespace barricade {
namespace {

using namespace ::testing;

// The real window on a real X server, worked from outside. Each step follows when the game has felt the one before.
TEST(WindowTest, TakesClicksAndTextFollowsItsSizeAndPausesWhileHidden) {
  const VirtualDisplay display;
  const TempFolder folder;
  Window window({.title = "Stage", .width = 540, .height = 960, .icon = "WindowIcon"});
  Game game({.engine = {.dataDir = folder.Path()}});
  StartTestStage(game);
  Engine& engine = Engine::Current();

  const auto heard = [](const char* event) { return [event] { return std::ranges::count(StageLog(), event) > 0; }; };
  // After the window is halved, 135 265 is the spot that was 270 530 before, level with the first
  // click.
  const std::pair<const char*, std::function<bool()>> steps[] = {
      {"mousemove --window %1 95 530 click 1", heard("press 1")},
      {"windowsize %1 270 480", [] { return Screen::Width() == 270; }},
      {"mousemove --window %1 135 265 click 1", heard("press 2")},
      {"windowfocus %1 mousemove --window %1 90 305 click 1", [] { return Input::TextEntry(); }},
      {"type --window 0 hi", heard("typed hi")},
      {"windowunmap %1", heard("resumed")},
  };
  // The sync option waits until the window exists. The output ends in a line break, which must not
  // get into the later commands.
  const std::string id(Trim(RunShell("xdotool search --sync --name Stage").output));
  const auto perform = [&](const char* step) { RunShell("xdotool " + ReplaceAll(step, "%1", id)); };

  const Tracked owner;
  size_t begun = 0;
  engine.On(Phase::Draw).Subscribe(owner, [&] {
    // Ends a run that is stuck on a step, and the entries then missing from the log fail the test.
    if (Time::RealNow() > 60) return engine.RequestQuit();
    // begun counts the commands issued, so the latest one is at begun - 1.
    if (begun > 0 && !steps[begun - 1].second()) return;
    begun < std::size(steps) ? perform(steps[begun++].first) : engine.RequestQuit();
  });
  // No step maps the window again, so the pause itself does, which lets the last step see
  // "resumed".
  engine.OnPause.Subscribe(owner, [&](bool paused) { paused ? perform("windowmap %1") : void(); });
  window.Run();

  EXPECT_THAT(StageLog(), IsSupersetOf({"press 1", "press 2", "typed hi", "paused", "resumed"}));
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace barricade
