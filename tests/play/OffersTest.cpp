/*
 * Checks what the player is paid for time away, for videos and for waiting, with exact balances
 * before and after. Absence is played by restarting the game with a way of ending and a number of
 * seconds, and the wallet must come out right whether a dialog is closed, paid by video or cut off
 * by the restart. Where coins are compared exactly, the squad is disarmed first.
 */
#include "client/ads/AdsModule.h"
#include "client/host/Client.h"
#include "model/economy/CommonService.h"
#include "model/economy/DoubleAttackService.h"
#include "model/economy/OnlineBoxService.h"
#include "model/heroes/HeroInfo.h"
#include "model/heroes/TeamService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "play/BoardTest.h"
#include "shell/offers/DoubleAttackDialog.h"
#include "shell/offers/OfflineDialog.h"
#include "shell/offers/OnlineBoxDialog.h"

namespace barricade {
namespace {

using namespace ::testing;

class OffersTest : public BoardTest {
 protected:
  static BigInt Coins() { return Services::Common().Coin; }
  // Uses the current challenge level, so call it while the level is the one that the reward is
  // reckoned by.
  static BigInt IdleCoins(int seconds) {
    return Services::Common().GetPerSecondCoinsByLevel(Services::Common().ChallengeLevel(), false, 1) * seconds;
  }

  // So that no zombie adds to the wallet.
  static void DisarmSquad() {
    for (const HeroPtr& hero : Services::Team().CurPlaceHero()) hero->SetFight(false, false);
  }

  // Presses the button and sits through the video until the board or a reward is on top. A failed
  // assertion leaves this helper but not the test that called it.
  void WatchVideo(const std::string& button) {
    TapWhenReady(button);
    ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/MainBoard" || TopView() == "UI/GetItemDialog"; }, 6));
  }
};

TEST_F(OffersTest, TheOfflineFightWinsALevelAMinuteUpToTwenty) {
  const auto attack = [](int value) {
    for (const HeroPtr& hero : Services::Team().CurPlaceHero()) hero->Data.Attack = value;
  };
  attack(INT_MAX);
  // With an attack that beats everything, the level is the minutes rounded up: 60 seconds give 1,
  // 61 give 2 and 181 give 4. Twenty wins from level 1 make 21, however long the time.
  for (const auto& [seconds, level] : {std::pair{60, 1}, {61, 2}, {181, 4}, {1000000, 21}})
    EXPECT_EQ(OfflineDialog::OfflineFight(seconds), level) << seconds;
  // A squad too weak to win stays at level 1.
  attack(1);
  EXPECT_EQ(OfflineDialog::OfflineFight(1000000), 1);
}

TEST_F(OffersTest, OfflineCoinsAreCappedAndPaidOnceHoweverTheDialogGoes) {
  DisarmSquad();
  const BigInt earned = IdleCoins(3600);
  BigInt before = Coins();
  // Five hours away are cut to the two shown, which pay as much as 3600 seconds at the full rate.
  OfflineDialog::Show(5 * 3600, false);
  Do("wait 0.5");
  EXPECT_THAT(Texts(), IsSupersetOf(Names{"02:00:00", Utils::FormatBigInt(earned)}));
  Do("key Escape");
  EXPECT_EQ(Coins(), before + earned);

  before = Coins();
  OfflineDialog::Show(5 * 3600, false);
  WatchVideo("OfflineDialog.AdClick");
  // The video makes it five times the amount in all, not five times on top of it.
  EXPECT_EQ(Coins(), before + 5 * earned);

  before = Coins();
  OfflineDialog::Show(5 * 3600, false);
  // The dialog is still open here, so the restart must pay the plain amount.
  GetDriver().Restart();
  WaitForBoard();
  EXPECT_EQ(Coins(), before + earned);
}

TEST_F(OffersTest, ComingBackLaterStartsTheBattleFurtherOn) {
  // 130 seconds are three minutes when rounded up, hence level 3.
  GetDriver().Restart(Driver::Ending::Quit, 130);
  // Looks through all views, because another one may lie over the dialog.
  ASSERT_TRUE(WaitUntil([this] { return std::ranges::count(Views(), "UI/OfflineDialog") > 0; }, 10));
  EXPECT_EQ(Services::Common().ChallengeLevel(), 3);
}

TEST_F(OffersTest, ANightAwayIsPaidOnceThoughTheGameIsKilledWithItsDialogOpen) {
  const auto offlineDialogOpens = [this] {
    return WaitUntil([this] { return std::ranges::count(Views(), "UI/OfflineDialog") > 0; }, 10);
  };
  // Thirteen hours after the noon start it is 01:00 of the next day, which is why the sign dialog
  // follows at the end.
  GetDriver().Restart(Driver::Ending::Quit, 13 * TimeUtil::OneH);
  ASSERT_TRUE(offlineDialogOpens());
  const int level = Services::Common().ChallengeLevel();
  // Killed before the reward was taken, so the dialog must come back, but without winning further
  // levels.
  GetDriver().Restart(Driver::Ending::Kill, 60);
  ASSERT_TRUE(offlineDialogOpens());
  EXPECT_EQ(Services::Common().ChallengeLevel(), level) << "the offline fight is had once";
  DisarmSquad();
  const BigInt before = Coins();
  Do("key Escape");
  EXPECT_EQ(Coins(), before + IdleCoins(3600));
  ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/SignDialog"; }, 5)) << "a new day began";

  // The reward was taken before this kill. The two seconds after loading give the dialog time to
  // appear if it were offered again.
  GetDriver().Restart(Driver::Ending::Kill, 30);
  WaitForBoard();
  Do("wait 2");
  EXPECT_THAT(Views(), Not(Contains("UI/OfflineDialog")));
}

TEST_F(OffersTest, DoubleAttackCostsItsPriceOrAVideoAndAddsUp) {
  const int period = MiscConfig::DoubleAttackTime();
  // Brings the balance to one diamond below the price, whatever it was before.
  Services::Common().ChangeItemAmount(ItemType::Diamond, DoubleAttackDialog::Cost - 1 - Diamonds());
  DoubleAttackDialog::Show();
  TapWhenReady("DoubleAttackDialog.DiamondClick");
  EXPECT_FALSE(Services::DoubleAttack().IsRun);

  // The dialog is still open after the refusal. One more diamond makes the exact price, so the
  // purchase leaves 0.
  Services::Common().ChangeItemAmount(ItemType::Diamond, 1);
  TapWhenReady("DoubleAttackDialog.DiamondClick");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_THAT(Texts(), Contains(TimeUtil::FormatTime(Services::DoubleAttack().SurplusTime)));

  DoubleAttackDialog::Show();
  WatchVideo("DoubleAttackDialog.AdClick");
  // Two periods add up; the tolerance of 8 covers the time that runs off during the video.
  EXPECT_NEAR(static_cast<double>(Services::DoubleAttack().SurplusTime), 2 * period, 8);
}

TEST_F(OffersTest, TheOnlineBoxOpensOnlyWhenDueAndAVideoDoublesIt) {
  DisarmSquad();
  OnlineBoxService& boxes = Services::OnlineBox();
  // Moves on to a box that holds diamonds, the currency measured below.
  boxes.UpgradeAwardIndex();
  const OnlineBoxData box = boxes.GetCurAwardBoxData();
  ASSERT_EQ(box.ItemType, OnlineBoxAwardType::Diamond);
  const int before = Diamonds();
  OnlineBoxDialog::Show();
  // Neither button may do anything before the box is due.
  TapWhenReady("OnlineBoxDialog.OnGetClick");
  TapWhenReady("OnlineBoxDialog.AdClick");
  EXPECT_EQ(TopView(), "UI/OnlineBoxDialog");
  EXPECT_THAT(Texts(), Contains(fmt::format("x{}", box.Val)));

  ASSERT_TRUE(WaitUntil([&] { return boxes.NextBoxRemainTime() <= 0; }, static_cast<double>(boxes.OneBoxTime() + 2)));
  WatchVideo("OnlineBoxDialog.AdClick");
  Do("wait 3");
  EXPECT_EQ(Diamonds(), before + 2 * box.Val);
}

// Sets the TV option before the board is opened, because the driver takes the options when it
// starts the game.
class TvAdTest : public BoardTest {
  void SetUp() override {
    options.tv = true;
    OpenBoard();
  }
};

TEST_F(TvAdTest, AClaimRewardsAndTheWayBackComesLate) {
  AdsModule& ads = *Client::Ins()->Ads;
  ASSERT_TRUE(WaitUntil([&] { return ads.TarloAdInfo() != nullptr; }, 5));
  std::vector<bool> answers;
  ads.ShowTarloAd([&](bool granted) { answers.push_back(granted); });
  Do("wait 1");
  // One second in, the claim is the one button within reach; the way to close joins it by 3.5
  // seconds.
  EXPECT_THAT(Buttons(), ElementsAre("TarloAdDialog.GetReward"));
  Do("wait 2.5");
  EXPECT_THAT(Buttons(), Contains("TarloAdDialog.OnCloseClick"));
  Do("key Return");
  Do("wait 0.5");
  // A single answer, so claiming does not report a second result as the dialog goes.
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(TopView(), "UI/MainBoard");
}

}  // namespace
}  // namespace barricade
