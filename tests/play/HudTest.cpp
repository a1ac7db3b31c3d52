/*
 * Checks how the counters, boxes, gifts and reward dialogs of the main board pay out, comparing
 * the model's balances with what the screen shows. The tests act through driver commands, or call
 * services and raise their events directly, then let time pass with `wait` before reading the
 * result. The battle goes on earning coins meanwhile, so coin checks use the huge `fortune` and
 * divide by it, which drops the small change. Diamonds are compared exactly with a balance read
 * just before.
 */
#include "battle/stage/PoolManager.h"
#include "drive/Hands.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "model/economy/CommonService.h"
#include "model/economy/LevelBoxService.h"
#include "model/economy/NewbieGiftService.h"
#include "model/economy/OnlineBoxService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/Services.h"
#include "play/BoardTest.h"
#include "shell/mainboard/AwardBox.h"
#include "shell/mainboard/CurrentCoin.h"
#include "shell/mainboard/CurrentDiamond.h"
#include "shell/mainboard/NewbieGiftBtn.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {
namespace {

using namespace ::testing;

class HudTest : public BoardTest {
 protected:
  static CommonService& Common() { return Services::Common(); }
  // Far more than the battle drops meanwhile.
  const BigInt fortune = BigInt(1'000'000'000) * 1000;
};

TEST_F(HudTest, FlyingRewardsAreCreditedOnceWhenTheyLand) {
  const int before = Diamonds();
  CurrentDiamond::AddDiamondByTween(35);
  // The negative amount leaves no trace: the balance ends at before + 35, not before + 30.
  CurrentDiamond::AddDiamondByTween(-5);
  CurrentCoin::AddCoinByTween(fortune);
  Do("wait 1");
  EXPECT_EQ(Diamonds(), before);
  // A bound, not an equality, because the battle may have dropped some coins by now.
  EXPECT_LT(Common().Coin, fortune);
  Do("wait 0.5");
  EXPECT_EQ(Diamonds(), before + 35);
  // `fortune` is 10^12, which the counter shortens to 1.00d; battle coins are too few to change
  // the two decimals.
  EXPECT_THAT(Texts(), IsSupersetOf({std::to_string(before + 35), std::string("1.00d")}));
}

TEST_F(HudTest, NothingInFlightIsLostOrPaidTwice) {
  SceneObject& counter = CurrentDiamond::Ins()->Object();
  // Destroying must come last, as each round starts by activating the counter again, and the
  // reference is of no use once its object is gone.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"saved",
       [] {
         Services::SaveWithFrame();
         Global<Preferences>().Flush();
       }},
      {"hidden", [&] { counter.SetActive(false); }},
      {"destroyed", [&] { counter.DestroyNow(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    counter.SetActive(true);
    const int before = Diamonds();
    CurrentDiamond::AddDiamondByTween(20);
    // Short enough to interrupt the flight, since the test above finds nothing credited after a
    // whole second.
    Do("wait 0.2");
    interrupt();
    // The interruption itself must credit the full 20 at once. The second look, 1.5 seconds after
    // the start, is past the usual landing and would show a second payment.
    EXPECT_EQ(Diamonds(), before + 20);
    Do("wait 1.3");
    EXPECT_EQ(Diamonds(), before + 20);
  }

  const int before = Diamonds();
  CurrentDiamond::AddDiamondByTween(7);
  EXPECT_EQ(Diamonds(), before + 7) << "with no counter";
}

// A reused coin that still flew its first flight would be returned twice, which is an error.
TEST_F(HudTest, ACrowdOfDeathsSendsNoMoreCoinsAtOnceThanTheirBudgetAndPaysThemAll) {
  const auto flying = [] {
    // The pool's children can include coins that are not in use, so the template path alone is not
    // enough to count those in flight.
    return std::ranges::count_if(PoolManager::Ins()->Object().Children(), [](SceneObject* piece) {
      return piece->TemplatePath() == "Hud/DroppedCoin" && PoolManager::Ins()->IsSpawned(piece);
    });
  };
  const BigInt before = Common().Coin;
  constexpr int Deaths = 50;
  for (int death = 0; death < Deaths; ++death) CurrentCoin::AddCoinByTween(fortune);
  Do("wait 0.2");
  EXPECT_EQ(flying(), 64);
  Do("wait 1.5");
  // Whole division: 50 fortunes and some battle coins, divided by one fortune, give 50.
  EXPECT_EQ((Common().Coin - before) / fortune, Deaths);
}

TEST_F(HudTest, QuittingKeepsCoinsThatWereInFlight) {
  CurrentCoin::AddCoinByTween(fortune);
  // No wait comes before the restart, so the coins are still in the air when the game ends.
  GetDriver().Restart();
  WaitForBoard();
  EXPECT_EQ(Common().Coin / fortune, 1);
}

TEST_F(HudTest, TheLevelBoxCountsOnlyRisesAndPaysOnlyWhenFull) {
  LevelBoxService& box = Services::LevelBoxService();
  // From the new game's level, the first 2 is a rise, the second 2 and the 1 are not, and the last
  // 2 is a rise again, which makes 2.
  for (const int level : {2, 2, 1, 2}) Common().SetChallengeLevel(level);
  EXPECT_EQ(box.CurLevelProgress(), 2);
  Do("tap LevelProgressBox.OnGetAwardClick");
  Do("wait 0.3");
  EXPECT_THAT(Texts(), IsSupersetOf({"2/15", "Clear more levels to claim this reward"}));

  // Moves on to an award that is paid in diamonds, which the balance below depends on; the
  // assertion stops the test if the award is of another type.
  box.UpgradeAwardIndex();
  const BoxItemData reward = box.GetCurAwardBoxData();
  ASSERT_EQ(reward.ItemType, ItemType::Diamond);
  // Fills the box directly instead of passing that many levels.
  box.curLevelProgress = LevelBoxService::OneBoxPassLevel();
  const int before = Diamonds();
  Do("tap LevelProgressBox.OnGetAwardClick");
  Do("wait 2");
  EXPECT_EQ(Diamonds(), before + reward.Val);
  EXPECT_THAT(Texts(), Contains("0/15"));
}

TEST_F(HudTest, ANewbieGiftArrivesAndIsPaidOnceItsLevelIsReached) {
  // A copy, because claiming the gift makes the service move on to the next one, whose ID the last
  // check reads.
  const BoxItemData gift = *Services::NewbieGiftService().GetCurAwardBoxData();
  const int before = Common().GetItemAmount(gift.ItemType);
  NewbieGiftBtn::Ins()->ShowBtn(true);
  Do("wait 0.5");
  EXPECT_THAT(Buttons(), Not(Contains("NewbieGiftBtn.OnClick")));
  TapWhenReady("NewbieGiftBtn.OnClick");
  // The level is not reached yet, so the tap opens no dialog.
  EXPECT_EQ(TopView(), "UI/MainBoard");

  Common().SetMaxLevel(gift.ID);
  Do("tap NewbieGiftBtn.OnClick");
  TapWhenReady("GetItemDialog.CloseThis");
  EXPECT_EQ(Common().GetItemAmount(gift.ItemType), before + gift.Val);
  EXPECT_THAT(Texts(), Contains(fmt::format("{}/{}", gift.ID, Services::NewbieGiftService().GetCurAwardBoxData()->ID)));
}

TEST_F(HudTest, TheOnlineBoxCountsDownAndThenStaysOpen) {
  const Event<int64_t>& countdown = Services::OnlineBox().OnNextBoxTimeChanged;
  // Raising the event directly spares the real wait: 192 seconds are 3 minutes and 12 seconds.
  countdown.Raise(192);
  EXPECT_THAT(Texts(), Contains("03:12"));
  // The second zero makes sure that a repeated event leaves the box open.
  for (int tick = 0; tick < 2; ++tick) {
    countdown.Raise(0);
    EXPECT_THAT(Texts(), Contains("Open!"));
  }
  Do("tap OnlineBox.OnClick");
  EXPECT_EQ(TopView(), "UI/OnlineBoxDialog");
}

TEST_F(HudTest, TheFoldedMenuCannotBePressed) {
  // The menu starts folded and each pass ends with a tap that toggles it, hence false, true,
  // false. The wait lets the folding finish before the buttons are read.
  for (const bool open : {false, true, false}) {
    Do("wait 0.4");
    EXPECT_EQ(Value(Buttons(), Contains("MainBoard.ShowTaskDialog")), open);
    Do("tap MenuController.OnMenuClick");
  }
}

TEST_F(HudTest, TheBreakthroughCaptionGivesWayToItsTimer) {
  // 5000 seconds are 1 hour, 23 minutes and 20 seconds.
  TimeBreak::OnTimeBreakTimeChanged().Raise(5000);
  EXPECT_THAT(Texts(), AllOf(Contains("01:23:20"), Not(Contains("Break"))));
  TimeBreak::OnTimeBreakTimeChanged().Raise(0);
  EXPECT_THAT(Texts(), Contains("Break"));
}

TEST_F(HudTest, TheRewardDialogCreditsWhatItShowsEvenIfClosedAtOnce) {
  const int before = Diamonds();
  GetItemDialog::Show({Item::Coins(fortune), {ItemType::Diamond, 1234}});
  Do("wait 0.4");
  EXPECT_THAT(Texts(), IsSupersetOf({"x1.00d", "x1234"}));
  Do("key Escape");
  Do("wait 0.5");
  EXPECT_EQ(TopView(), "UI/MainBoard");
  EXPECT_EQ(Diamonds(), before + 1234);
  EXPECT_EQ(Common().Coin / fortune, 1);
}

TEST_F(HudTest, TheAwardBoxPaysForAWholeVideoOnly) {
  AwardBox::Show();
  Do("wait 0.1");
  // Taps the pixel where the main camera shows a point 0.6 units above the box's position.
  hands::Tap(Camera::Main()->WorldToScreenPoint(AwardBox::Ins()->Object().Position() + axis::Up * 0.6f));
  TapWhenReady("CoinAwardDialog.OnBtnClick");
  Do("wait 0.3");
  // Breaks off the video shortly after its start, which must lead back to the dialog so that it
  // can be tried again.
  Do("key Escape");
  Do("wait 0.3");
  ASSERT_EQ(TopView(), "UI/CoinAwardDialog");

  Do("tap CoinAwardDialog.OnBtnClick");
  const Names shown = Texts();
  Tracked listener;
  Names gains;
  // Battle coins arrive during the video too, so the total proves nothing. Each change is recorded
  // by itself, written as the dialog writes its amounts, and one of them must equal a text the
  // dialog showed.
  Common().CoinChange.Subscribe(listener, [&, last = Common().Coin]() mutable {
    gains.push_back(" x" + Utils::FormatBigInt(Common().Coin - last));
    last = Common().Coin;
  });
  Do("wait 5.5");
  EXPECT_EQ(TopView(), "UI/MainBoard");
  EXPECT_THAT(gains, Contains(AnyOfArray(shown)));
}

}  // namespace
}  // namespace barricade
