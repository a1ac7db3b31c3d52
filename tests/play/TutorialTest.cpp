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
  void FollowUntil(GuideType type, int step = 1, const std::function<void()>& think = {}) {
    constexpr int MostPresses = 50;
    for (int press = 0; press < MostPresses; ++press) {
      if (type == GuideType::Complete && ModPlot::Ins()->InGuide(type)) return;
      ASSERT_TRUE(AwaitGuide()) << PrintToString(Views());
      if (ModPlot::Ins()->InGuide(type, step)) return;
      if (think) think();
      ASSERT_NE(GameManager::Ins()->GameState, GameState::Lose) << PrintToString(Views());
      ASSERT_TRUE(FollowGuide());
    }
    FAIL() << "stuck at " << PrintToString(Views());
  }

  void ExpectToFinish(const std::function<void()>& think = {}) {
    ASSERT_NO_FATAL_FAILURE(FollowUntil(GuideType::Complete, 1, think));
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
  FollowUntil(GuideType::DrawGuide, 2);
  ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 0; }));
  RebirthDialog::Show();
  Do("wait 0.5");
  EXPECT_GT(Time::Scale(), 0);
  Do("key Escape");
  ExpectToFinish();
}

TEST_F(TutorialTest, ADialogThatClosesTooEarlyIsLedToAgain) {
  using Step = std::pair<GuideType, int>;
  for (const auto& [type, step] :
       {Step{GuideType::DrawGuide, 2}, Step{GuideType::DeployGuide, 3}, Step{GuideType::UnlockBarrier, 3}}) {
    ASSERT_NO_FATAL_FAILURE(FollowUntil(type, step));
    MainBoard::BackToBoard();
  }
  ExpectToFinish();
}

TEST_F(TutorialTest, TheBattleWaitsForASlowPlayer) {
  ExpectToFinish([this] { EXPECT_TRUE(WaitUntil([] { return Time::Scale() == 0; }, 15)) << PrintToString(Views()); });
}

TEST_F(TutorialTest, NeitherStrayTapsNorTheBackKeyLeaveAStep) {
  FollowUntil(GuideType::DeployGuide, 2);
  const Names shown = Views();
  EXPECT_THAT(Buttons(), ElementsAre("TeamPlaceItem.ChangeClick"));
  Do("key Escape");
  Do("tap 5 5");
  Do("wait 0.5");
  EXPECT_EQ(Views(), shown);
  EXPECT_FALSE(ModPlot::Ins()->HideGuide(GuideType::DeployGuide, 3));
}

TEST_F(TutorialTest, AQuitGoesOnFromTheWorkThatWasDone) {
  const struct {
    GuideType quitIn;
    int step;
    GuideType resumed;
  } quits[] = {
      {GuideType::HeroInit, 1, GuideType::AllHeroFight},   {GuideType::HeroInit, 3, GuideType::DrawGuide},
      {GuideType::DrawGuide, 3, GuideType::DeployGuide},   {GuideType::DeployGuide, 4, GuideType::UpgradeGuide},
      {GuideType::UpgradeGuide, 2, GuideType::ClickShoot}, {GuideType::UnlockBarrier, 3, GuideType::UnlockBarrier}};
  for (const auto& [quitIn, step, resumed] : quits) {
    SCOPED_TRACE(EnumName(quitIn));
    ASSERT_NO_FATAL_FAILURE(FollowUntil(quitIn, step));
    GetDriver().Restart();
    ASSERT_TRUE(AwaitGuide());
    EXPECT_TRUE(ModPlot::Ins()->InGuide(resumed, 1));
  }
  ExpectToFinish();
}

TEST_F(TutorialTest, TheBarrierGuideFollowsWhenItsLevelCameEarly) {
  FollowUntil(GuideType::ClickShoot, 2);
  Services::Common().SetMaxLevel(5);
  FollowGuide();
  ASSERT_TRUE(AwaitGuide(4));
  EXPECT_THAT(Views(), Contains("Plot/UnlockBarrier1"));
}

class TvTutorialTest : public TutorialTest {
  void SetUp() override {
    options.tv = true;
    TutorialTest::SetUp();
  }
};

TEST_F(TvTutorialTest, ARemoteFinishesAndItsArrowsCannotStray) {
  ExpectToFinish([this] {
    if (!Views().back().starts_with("Plot/")) return;
    for (const char* arrow : {"key Up", "key Left"}) Do(arrow);
  });
}

}  // namespace
}  // namespace barricade
