// The guides that come after the tutorial.
#include "battle/flow/GameManager.h"
#include "client/host/EventManage.h"
#include "drive/GuideFollower.h"
#include "engine/render/Camera.h"
#include "model/economy/CommonService.h"
#include "model/progress/PlotService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "play/BoardTest.h"
#include "shell/common/CommonDialog.h"
#include "shell/layers/UIHUD.h"

namespace barricade {
namespace {

using namespace ::testing;

class GuideTest : public BoardTest {
 protected:
  int FollowAll() {
    int presses = 0;
    while (presses < 20 && AwaitGuide(1) && FollowGuide()) ++presses;
    return presses;
  }

  // The tip of the first rebirth comes over the pointer of a new function, which comes back from under a dialog that
  // the tip closes, and the tip's own pointer takes that one's place. The player gets through by either hand: the tip
  // takes every press and the back key, the pointer its button.
  void ExpectOnePointerAfterTheTip(bool byKeys) {
    Services::Common().SetMaxLevel(MiscConfig::Get().DoubleAttackUnlock);
    while (TopView() != "UI/ClickByUnlock") {
      FollowGuide();
      ASSERT_TRUE(AwaitGuide(2));
    }
    CommonDialog::Alert("Unforeseen");
    Do("wait 0.5");
    EventManage::RebirthDone().Trigger();
    ASSERT_TRUE(AwaitGuide(2));
    EXPECT_EQ(TopView(), "Plot/CrossPlot");
    EXPECT_EQ(Buttons(), Names{"CrossPlot.OnBackClick"});
    Do(byKeys ? "key Escape" : "tap CrossPlot.OnBackClick");
    ASSERT_TRUE(AwaitGuide(2));
    EXPECT_EQ(std::ranges::count(Views(), "UI/ClickByUnlock"), 1) << PrintToString(Views());
    EXPECT_EQ(Buttons(), Names{"MainBoard.OnBreakThroughClick"});
    FollowGuide();
    ASSERT_TRUE(AwaitGuide(2));
    EXPECT_EQ(TopView(), "Plot/CrossClickGuide");
  }
};

TEST_F(GuideTest, EachLevelRewardTellsItsStoryAndPays) {
  for (const auto& [level, steps] : {std::pair{1000, 6}, std::pair{2000, 4}, std::pair{3000, 6}, std::pair{4000, 0}}) {
    SCOPED_TRACE(level);
    const int before = Diamonds();
    // Each is a boss level, and the story waits for the boss's entrance.
    GameManager::Ins()->ImmediateSetLevel(level, 0);
    for (int step = 1; step <= steps; ++step) {
      ASSERT_TRUE(AwaitGuide(8));
      EXPECT_TRUE(UIHUD::Ins()->UiCamera->Enabled());
      EXPECT_EQ(TopView(), fmt::format("Plot/Level{}Reward{}", level, step));
      EXPECT_EQ(Time::Scale(), 0);
      FollowGuide();
    }
    EXPECT_EQ(TopView(), "UI/GetItemDialog");
    EXPECT_EQ(Diamonds(), before + level);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Services::Plot().CurrentGuide, GuideType::Complete);
  }
}

TEST_F(GuideTest, ALevelRewardIsKeptWhenTheGameIsKilledDuringItsStory) {
  const int before = Diamonds();
  GameManager::Ins()->ImmediateSetLevel(2000, 0);
  ASSERT_TRUE(AwaitGuide(8));
  FollowGuide();
  GetDriver().Restart(Driver::Ending::Kill);
  WaitForBoard();
  EXPECT_EQ(Diamonds(), before + 2000);
}

TEST_F(GuideTest, AnUnlockPointsAtItsButtonAndStepsAsideForADialog) {
  Services::Common().SetMaxLevel(MiscConfig::Get().DoubleAttackUnlock);
  while (TopView() != "UI/ClickByUnlock" || Buttons() != Names{"MainBoard.OnDoubleAttackClick"}) {
    FollowGuide();
    ASSERT_TRUE(AwaitGuide(2));
  }
  CommonDialog::Alert("Unforeseen");
  TapWhenReady("CommonDialog.ConfirmClick", 2);
  ASSERT_TRUE(AwaitGuide(1));
  FollowGuide();
  EXPECT_EQ(TopView(), "UI/DoubleAttackDialog");
}

TEST_F(GuideTest, APointerTakesThePlaceOfTheOneBefore) { ExpectOnePointerAfterTheTip(false); }

TEST_F(GuideTest, EveryTenthRebirthHasATipAndTheFirstLeadsToABreakthrough) {
  Services::Common().SetMaxLevel(7);
  EventManage::RebirthDone().Trigger();
  EXPECT_EQ(FollowAll(), 3);
  EXPECT_TRUE(WaitUntil([] { return Services::Common().ChallengeLevel() == 7; }, 10));
  for (int rebirth = 2; rebirth <= 11; ++rebirth) {
    EXPECT_THAT(Views(), Not(Contains("Plot/CrossPlot")));
    EventManage::RebirthDone().Trigger();
  }
  EXPECT_EQ(FollowAll(), 1);
}

class TvGuideTest : public GuideTest {
  void SetUp() override {
    options.tv = true;
    OpenBoard();
  }
};

TEST_F(TvGuideTest, APointerTakesThePlaceOfTheOneBeforeAndTheRemoteReachesBoth) { ExpectOnePointerAfterTheTip(true); }

}  // namespace
}  // namespace barricade
