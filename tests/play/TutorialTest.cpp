/*
 * Plays the tutorial by pressing what its guide points at, and checks that it still ends well
 * after stray keys, closed dialogs, restarts and a kill. Tests walk to a chosen step with
 * FollowUntil, disturb the game there, and mostly let ExpectToFinish play the rest and check the
 * outcome.
 */
#include "battle/flow/GameManager.h"
#include "drive/GuideFollower.h"
#include "model/economy/CommonService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/upgrades/ResearchService.h"
#include "play/PlayTest.h"
#include "screens/rebirth/RebirthDialog.h"
#include "shell/guide/ModPlot.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

using namespace ::testing;

class TutorialTest : public PlayTest {
 protected:
  void SetUp() override { GetDriver(); }

  // Does as told until that step asks for its press; `think` runs before each press.
  void FollowUntil(GuideStep step, const std::function<void()>& think = {}) {
    // A guide that never gets to the step fails here after 50 presses instead of looping for ever.
    constexpr int MostPresses = 50;
    for (int press = 0; press < MostPresses; ++press) {
      // The end of the guide is checked before the wait, because no pointer comes after it and
      // AwaitGuide would fail. Other steps are checked after the wait, so that their pointer is up
      // on return.
      if (step.type == GuideType::Complete && ModPlot::Ins()->InGuide(step)) return;
      ASSERT_TRUE(AwaitGuide()) << PrintToString(Views());
      if (ModPlot::Ins()->InGuide(step)) return;
      if (think) think();
      // Checked after think, since a callback that waits lets the battle run on.
      ASSERT_NE(GameManager::Ins()->GameState, GameState::Lose) << PrintToString(Views());
      ASSERT_TRUE(FollowGuide());
    }
    FAIL() << "stuck at " << PrintToString(Views());
  }

  void ExpectToFinish(const std::function<void()>& think = {}) {
    // A failed ASSERT leaves only FollowUntil itself; this macro makes it end the caller too.
    ASSERT_NO_FATAL_FAILURE(FollowUntil({GuideType::Complete, ModPlot::AnyStep}, think));
    EXPECT_EQ(Services::Plot().CurrentGuide, GuideType::Complete);
    EXPECT_THAT(Services::Team().CurPlaceHero(), SizeIs(2));
    EXPECT_GT(Services::Research().GetValue(ResearchType::Obstacle), 0);
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_F(TutorialTest, AQuickPlayerFinishesByPointer) {
  ExpectToFinish();
  EXPECT_LT(TimeUtil::Timestamp() - StartTime, 8 * TimeUtil::OneM);
}

TEST_F(TutorialTest, AViewThatCoversTheGuidesButtonGetsTheClockBack) {
  FollowUntil(DrawGuideStep::TapDrawAll);
  // Without a stopped clock first, the check for a running one below would prove nothing.
  ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 0; }));
  RebirthDialog::Show();
  Do("wait 0.5");
  EXPECT_GT(Time::Scale(), 0);
  Do("key Escape");
  ExpectToFinish();
}

TEST_F(TutorialTest, ADialogThatClosesTooEarlyIsLedToAgain) {
  // Each step is followed by a return to the board, so the walk to the next one succeeds only if
  // the guide leads back into the closed dialog.
  for (const GuideStep step : {DrawGuideStep::TapDrawAll, DeployGuideStep::TapFight, UnlockBarrierStep::TapUnlock}) {
    ASSERT_NO_FATAL_FAILURE(FollowUntil(step));
    MainBoard::BackToBoard();
  }
  ExpectToFinish();
}

TEST_F(TutorialTest, TheBattleWaitsForASlowPlayer) {
  // Before each press the clock must come to a stop by itself, which keeps the battle from being
  // lost meanwhile.
  ExpectToFinish([this] { EXPECT_TRUE(WaitUntil([] { return Time::Scale() == 0; }, 15)) << PrintToString(Views()); });
}

TEST_F(TutorialTest, NeitherStrayTapsNorTheBackKeyLeaveAStep) {
  FollowUntil(DeployGuideStep::TapEmptyPlace);
  const Names shown = Views();
  EXPECT_THAT(Buttons(), ElementsAre("TeamPlaceItem.ChangeClick"));
  Do("key Escape");
  Do("tap 5 5");
  Do("wait 0.5");
  EXPECT_EQ(Views(), shown);
  // TapFight is not the step in progress, so the request to hide it must be refused.
  EXPECT_FALSE(ModPlot::Ins()->HideGuide(DeployGuideStep::TapFight));
}

TEST_F(TutorialTest, AQuitGoesOnFromTheWorkThatWasDone) {
  // The step resumed may belong to the next guide, as after OpenRift, or to the same one, as after
  // TapUnlock. The pairs must keep the guide's order, since a single playthrough visits them all.
  const struct {
    GuideStep quitIn;
    GuideStep resumed;
  } quits[] = {{HeroInitStep::OpenRift, AllHeroFightStep::Welcome},
               {HeroInitStep::FirstDay, DrawGuideStep::TapResearch},
               {DrawGuideStep::CloseResearch, DeployGuideStep::TapTeam},
               {DeployGuideStep::CloseBag, UpgradeGuideStep::TapUpgrade},
               {UpgradeGuideStep::CloseTeam, ClickShootStep::TapRoad},
               {UnlockBarrierStep::TapUnlock, UnlockBarrierStep::TapResearch}};
  for (const auto& [quitIn, resumed] : quits) {
    SCOPED_TRACE(EnumName(quitIn.type));
    ASSERT_NO_FATAL_FAILURE(FollowUntil(quitIn));
    GetDriver().Restart();
    ASSERT_TRUE(AwaitGuide());
    EXPECT_TRUE(ModPlot::Ins()->InGuide(resumed));
  }
  ExpectToFinish();
}

TEST_F(TutorialTest, TheBarrierGuideFollowsWhenItsLevelCameEarly) {
  FollowUntil(ClickShootStep::Gifts);
  Services::Common().SetMaxLevel(5);
  FollowGuide();
  ASSERT_TRUE(AwaitGuide(4));
  EXPECT_THAT(Views(), Contains("Plot/UnlockBarrier1"));
}

// A new player who does as told and plays on meets the pointer of a new skill and, after a rebirth, that of the
// breakthrough. Whatever came due, one pointer at most is open, something can be pressed, and the board can be reached.
TEST_F(TutorialTest, APlayerWhoPlaysOnIsNeverLockedOutByPointers) {
  // The last few find the guide over, and wait for it in vain.
  for (int step = 0; step < 40; ++step) GetDriver().Run("guide");
  Do("play 600");
  // The dialog may not be open, so the result of this tap is ignored.
  GetDriver().Run("tap RebirthDialog.OnCloseBtnClick");
  Do("wait 1");
  EXPECT_LE(std::ranges::count(Views(), "UI/ClickByUnlock"), 1) << PrintToString(Views());
  EXPECT_THAT(Buttons(), Not(IsEmpty()));
  Do("board");
}

TEST_F(TutorialTest, AKillAfterTheBarrierIsBuiltKeepsAllThatCameBefore) {
  ASSERT_NO_FATAL_FAILURE(FollowUntil(UnlockBarrierStep::Built));
  const int level = Services::Common().MaxLevel();
  GetDriver().Restart(Driver::Ending::Kill);
  // The guide is over and gives nothing to await, so the board's existence marks the end of
  // loading.
  ASSERT_TRUE(WaitUntil([] { return MainBoard::Ins() != nullptr; }));
  Do("board");
  EXPECT_EQ(Services::Plot().CurrentGuide, GuideType::Complete);
  EXPECT_EQ(Services::Common().MaxLevel(), level);
  EXPECT_THAT(Services::Team().CurPlaceHero(), SizeIs(2));
}

// However the barrier came to stand, no step waits for the button that would have built it.
TEST_F(TutorialTest, ABarrierThatStandsAlreadyLeavesItsGuideNothingToWaitFor) {
  int game = 0;
  for (const GuideStep builtIn : {ClickShootStep::Gifts, UnlockBarrierStep::TapStudyTab}) {
    SCOPED_TRACE(builtIn.number);
    // A separate folder for each round, 1 and then 2, gives a new player, so the barrier built in
    // the first round is not there in the second.
    GetDriver().RestartIn(folder.Path() / std::to_string(++game), StartTime);
    ASSERT_NO_FATAL_FAILURE(FollowUntil(builtIn));
    Services::Research().GetInfo(ResearchType::Obstacle).Unlock();
    ASSERT_NO_FATAL_FAILURE(ExpectToFinish());
    Do("board");
  }
}

class TvTutorialTest : public TutorialTest {
  void SetUp() override {
    options.tv = true;
    TutorialTest::SetUp();
  }
};

TEST_F(TvTutorialTest, ARemoteFinishesAndItsArrowsCannotStray) {
  ExpectToFinish([this] {
    // Arrows are tried only while a Plot view is on top. Had they moved the focus off the guide's
    // button, the press that follows would go astray.
    if (!Views().back().starts_with("Plot/")) return;
    for (const char* arrow : {"key Up", "key Left"}) Do(arrow);
  });
}

}  // namespace
}  // namespace barricade
