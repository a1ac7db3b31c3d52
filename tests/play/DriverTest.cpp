/*
 * Tests the driver itself on a small test stage: which commands it carries out, which it refuses
 * and why, and how the run ends. Do expects a command to succeed, while Refused returns the reason
 * for a refusal. The stage logs what reached it, so a tap that went nowhere shows as a missing
 * entry. Clocks and frame counts are compared as well, since commands differ in how much time they
 * may take.
 */
#include "app/FailureNotice.h"
#include "drive/Hands.h"
#include "engine/platform/FatalError.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "play/PlayTest.h"
#include "play/TestStage.h"

namespace barricade {
namespace {

using namespace ::testing;

class DriverTest : public PlayTest {
 protected:
  void StartGame(Game& game) override { StartTestStage(game); }

  Bitmap Shot() {
    // The folder does not exist beforehand and its name holds a space, so the command must create
    // it and take the rest of the line as one path.
    const std::filesystem::path file = folder.Path() / "new folder/shot.png";
    Do("shot " + file.string());
    return Bitmap::Decode(ReadFile(file)).value();
  }
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCouldReach) {
  Do("tap Stage.Press 1");
  Do("tap 95 530");
  EXPECT_THAT(Refused("tap Stage.Press 2"), HasSubstr("only 2 of the 3"));
  EXPECT_THAT(Refused("tap Stage.Absent"), HasSubstr("no button"));

  Do("tap Stage.Cover");
  EXPECT_THAT(Buttons(), ElementsAre("Stage.Cover"));
  EXPECT_THAT(Refused("tap Stage.Press"), HasSubstr("covered"));
  // The same point pressed a button before; now the cover takes the tap, so the log gains no
  // entry.
  Do("tap 95 530");
  Do("tap Stage.Cover");

  // The third button cannot be reached until the list is dragged, and the wait lets the list come
  // to rest.
  hands::Drag({100, 50}, {100, 400});
  Do("wait 2");
  Do("tap Stage.Press 2");
  EXPECT_THAT(StageLog(), ElementsAre("press 2", "press 1", "press 3"));
}

TEST_F(DriverTest, TypesIntoTheActiveFieldOnly) {
  EXPECT_THAT(Refused("type lost"), HasSubstr("no field"));
  Do("tap Stage.Typed");
  Do("type two 个 words!");
  Do("key Backspace");
  Do("key Return");
  EXPECT_THAT(Texts(), Contains("two 个 words"));
  // Return has ended the input, so there is again no field to type into.
  Refused("type lost");
}

TEST_F(DriverTest, PauseMovesTheWallClockButNotTheGame) {
  Do("wait 2");
  const int64_t frame = Time::FrameCount();
  Do("pause 3600");
  // 2 seconds waited and 3600 paused make 3602 on the wall clock, while the game moves on by a
  // single frame.
  EXPECT_EQ(WallClock::UnixSeconds(), StartTime + 3602);
  EXPECT_EQ(Time::FrameCount(), frame + 1);
  EXPECT_THAT(StageLog(), ElementsAre("paused", "resumed"));
}

TEST_F(DriverTest, BadCommandsFailWithoutEndingTheRun) {
  for (const char* command : {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap", "tap 10", "tap 10 5000",
                              "tap Stage.Press x", "key Sideways", "monkey 1.5", "state now", "shot /dev/null/a.png"}) {
    EXPECT_THAT(Refused(command), Not(IsEmpty()));
  }
  // Refused commands do not count as logged errors, yet they still make the run finish with 1.
  EXPECT_EQ(State()["errors"].AsInt(), 0);
  EXPECT_EQ(GetDriver().Finish(), 1);
}

TEST_F(DriverTest, LoggedErrorsAreCountedAcrossRestarts) {
  GetDriver();
  Log::Error("one fault");
  GetDriver().Restart();
  EXPECT_EQ(State()["errors"].AsInt(), 1);
  EXPECT_EQ(GetDriver().Finish(), 1);
  ExpectError("one fault");
}

TEST_F(DriverTest, FatalErrorEndsTheGameWithoutSaving) {
  GetDriver();
  bool saved = false;
  const Tracked owner;
  Engine::Current().OnQuit.Subscribe(owner, [&] { saved = true; });
  ReportFatalError("LevelData.json is damaged");
  // After a fatal error any command is refused with that error's message.
  EXPECT_EQ(Refused("wait 1"), "LevelData.json is damaged");
  EXPECT_EQ(GetDriver().Finish(), 1);
  EXPECT_FALSE(saved);
  ExpectError("LevelData.json");
}

TEST_F(DriverTest, FailureNoticeShowsItsMessageAndClosesByItself) {
  GetDriver();
  World::Current().Find("Stage")->DestroyNow();
  FailureNotice::Show("<b>LevelData.json</b> is damaged");
  EXPECT_THAT(Texts(), Contains("<b>LevelData.json</b> is damaged"));
  // The wait is cut short: the notice closes by itself, and the clock stops near SecondsShown
  // instead of 60.
  Do("wait 60");
  EXPECT_NEAR(Time::RealNow(), FailureNotice::SecondsShown, 0.1);
}

TEST_F(DriverTest, MonkeyReplaysFromItsSeedAndOutlastsAQuit) {
  const auto run = [this] {
    // Time is taken as a difference because the wall clock runs on across the restart; absolute
    // times would differ between two equal runs.
    const int64_t start = WallClock::UnixSeconds();
    const int restarts = Do("monkey 150")["restarts"].AsInt();
    return std::tuple(restarts, WallClock::UnixSeconds() - start, StageLog());
  };
  GetDriver();
  const auto first = run();
  GetDriver().Restart();
  EXPECT_EQ(run(), first);
  // Without at least one restart the run would not have shown that the monkey outlasts a quit.
  EXPECT_GT(std::get<0>(first), 0);
}

TEST_F(DriverTest, ShotsShowTheMovingSceneAndTakeNoTime) {
  options.size = {360, 640};
  Do("wait 0.5");
  const Bitmap first = Shot();
  EXPECT_EQ(std::pair(first.width, first.height), std::pair(360, 640));
  const Color button = first.At(25, 353);
  EXPECT_GT(button.g, button.r + 0.2f);
  // Two shots with no wait between them must match byte for byte, which shows that taking one does
  // not advance the scene.
  EXPECT_TRUE(Shot().bytes == first.bytes);
  Do("wait 0.25");
  EXPECT_FALSE(Shot().bytes == first.bytes);
}

TEST_F(DriverTest, BenchDrawsEveryFrame) {
  const JObject result = Do("bench 0.1");
  EXPECT_EQ(Time::FrameCount(), 7);
  EXPECT_GT(result["frameMs"].AsDouble(), result["logicMs"].AsDouble());
  EXPECT_GE(result["frameP99Ms"].AsDouble(), result["frameMs"].AsDouble());
  EXPECT_GT(result["drawCalls"].AsInt(), 1);
  EXPECT_EQ(result["zombies"].AsInt(), 3);
}

}  // namespace
}  // namespace barricade
