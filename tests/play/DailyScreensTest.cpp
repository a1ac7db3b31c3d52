/*
 * Plays the screens a player visits daily through a scripted driver: taps, keys and waits go in,
 * and views, texts, buttons and service balances are read back. A test usually sets a balance
 * first, opens a dialog either by its button or by a direct Show, plays it, and compares the
 * balance with the sum that one payment should give. Videos are watched to the end or skipped,
 * since only a whole one may pay. Several tests restart with a kill, so that what they find
 * afterwards must have been saved before the restart. Waits matter throughout, because dialogs
 * move and rewards arrive over time.
 */
#include "client/host/Client.h"
#include "client/purchase/IAPModule.h"
#include "core/localization/Localization.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/economy/SignService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/AchievementService.h"
#include "model/progress/PassportService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "play/BoardTest.h"
#include "screens/rewards/BossDropDialog.h"
#include "screens/settings/SettingDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/sign/SignDialog.h"
#include "screens/spin/LuckyRewardItem.h"
#include "screens/spin/SpinDialog.h"
#include "screens/tasks/TaskDialog.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/rewards/GetItemDialog.h"
#include "shell/widgets/ItemIcon.h"

namespace barricade {
namespace {

using namespace ::testing;

constexpr const char* Board = "UI/MainBoard";

class DailyScreensTest : public BoardTest {
 protected:
  static int Held(ItemType type) { return Services::Common().GetItemAmount(type); }
  // ChangeItemAmount takes a difference, so the target is turned into one: holding 40 and asking
  // for 25 passes -15.
  static void SetHeld(ItemType type, int amount) { Services::Common().ChangeItemAmount(type, amount - Held(type)); }
  static void NextDay() { Engine::Current().SkipTime(TimeUtil::OneDay); }

  // The restart drops the dialogs of what the jump has unlocked.
  void ResumeAtLevel(int level) {
    Services::Common().SetChallengeLevel(level);
    GetDriver().Restart();
    WaitForBoard();
  }

  // Taps at once, so the button must already be ready; index picks one among buttons of the same
  // name. The wait lets the video run to its end, and its reward is due only then.
  void WatchVideo(const std::string& button, int index = 0) {
    Do(fmt::format("tap {} {}", button, index));
    Do("wait 3.5");
  }

  // Leaves the video before its end. Callers count on this paying nothing, so a later balance also
  // shows whether a skip was paid by mistake.
  void SkipVideo(const std::string& button) {
    TapWhenReady(button);
    TapWhenReady("AdSheet.Skip");
    Do("wait 0.2");
  }

  // Waits for the reward dialog to settle before closing it. A failed ASSERT here leaves only this
  // helper, so the test that called it goes on without the Escape.
  void CloseReward() {
    Do("wait 0.8");
    ASSERT_EQ(TopView(), "UI/GetItemDialog");
    Do("key Escape");
  }
};

TEST_F(DailyScreensTest, EveryScreenOpensFromTheBoardAndBackLeavesItInMidMotion) {
  // Escape comes just 0.1 after the view opens, while it is still moving in, and the board must be
  // on top again at once. Every visit starts from the board, so one view left open would spoil the
  // next.
  const auto visit = [this](const std::string& button, const std::string& view) {
    TapWhenReady("MainBoard." + button);
    EXPECT_EQ(TopView(), "UI/" + view);
    Do("wait 0.1");
    Do("key Escape");
    EXPECT_EQ(TopView(), Board);
  };
  visit("ShowLevelDialog", "LevelDialog");
  visit("ShowShopDialog", "ShopDialog");
  visit("ShowSettingDialog", "SettingDialog");
  TapWhenReady("MenuController.OnMenuClick");
  visit("ShowTaskDialog", "TaskDialog");
  visit("ShowSignDialog", "SignDialog");
  visit("ShowLuckySpinDialog", "SpinDialog");
}

TEST_F(DailyScreensTest, EachPlayerLevelPaysOnce) {
  ResumeAtLevel(19);
  const int before = Diamonds();
  TapWhenReady("MainBoard.ShowLevelDialog");
  TapWhenReady("LevelDialog.ReceiveClick");
  // The reward needs time to arrive. Afterwards the button must be gone, which is what keeps the
  // same level from paying a second time.
  Do("wait 3");
  EXPECT_EQ(Diamonds(), before + 10);
  EXPECT_THAT(Buttons(), Not(Contains("LevelDialog.ReceiveClick")));
}

TEST_F(DailyScreensTest, AWonBossLevelBringsItsDrop) {
  // Heroes at the top level win the boss fight within the wait below; RefreshData follows the
  // change of Level so that the hero is brought up to date with it.
  for (const HeroPtr& hero : Services::Team().CurPlaceHero()) {
    hero->Level = HeroInfo::MaxLevel;
    hero->RefreshData();
  }
  ResumeAtLevel(10);
  ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/BossDropDialog"; }, 40));
  EXPECT_THAT(Texts(), Contains("x75"));
}

TEST_F(DailyScreensTest, ABossDropPaysItselfOrItsDoubleAndNeverMore) {
  struct Case {
    const char* name;
    std::function<void()> play;
    int spar;
  };
  // A drop of 161 is paid once when it times out, is closed or its video is skipped, and 2 x 161 =
  // 322 after a whole video. In the last case 0.5 + 3 has passed before the tap and the video adds
  // 3.5, so the dialog's own time would run out while the video plays.
  const Case cases[] = {
      {"timed out", [&] { Do("wait 5"); }, 161},
      {"back", [&] { Do("key Escape"); }, 161},
      {"skipped video", [&] { SkipVideo("BossDropDialog.OnDoubleClick"), Do("wait 5"); }, 161},
      {"video", [&] { WatchVideo("BossDropDialog.OnDoubleClick"); }, 322},
      {"timed out in the video", [&] { Do("wait 3"), WatchVideo("BossDropDialog.OnDoubleClick"); }, 322},
  };
  // Settings lies beneath as a marker: it must be on top again after each case, so closing one
  // view too many would show.
  SettingDialog::Show();
  for (const Case& test : cases) {
    SetHeld(ItemType::LowSpar, 0);
    // Counts calls of the close callback, which must come exactly once. The callback holds a
    // reference to this variable, so the dialog has to be finished before the pass ends.
    int closed = 0;
    BossDropDialog::Show(200, [&] { ++closed; });
    Do("wait 0.5");
    test.play();
    EXPECT_EQ(Held(ItemType::LowSpar), test.spar) << test.name;
    EXPECT_EQ(closed, 1) << test.name;
    ASSERT_EQ(TopView(), "UI/SettingDialog") << test.name;
  }
}

TEST_F(DailyScreensTest, TheWheelPaysTheSectorUnderItsPointerAtTheRateBought) {
  SetHeld(ItemType::Diamond, 25);
  SpinDialog::Show();
  // The first pass pays 20 of the 25 diamonds and leaves 5. The second finds too little, so the
  // balance must stay at 5 and the rate must not rise again.
  for (int raise = 0; raise < 2; ++raise) {
    TapWhenReady("SpinDialog.OnUpRateClick");
    TapWhenReady("UpSpinRate.OnBtnClick");
    EXPECT_EQ(Diamonds(), 5);
  }
  Do("key Escape");
  SkipVideo("SpinDialog.OnAdClick");
  // Skipping the video neither spins the wheel nor uses up the rate that was paid for.
  EXPECT_EQ(PlayerPrefsAES::GetFloat("SpinRate"), 1.5f);

  WatchVideo("SpinDialog.OnAdClick");
  // The wheel is turning now, and the back key must not close the dialog under it.
  Do("key Escape");
  ASSERT_EQ(TopView(), "UI/SpinDialog");
  const auto sectors = World::Current().FindAll<LuckyRewardItem>();
  const auto shown = [](const auto& sector, const char* label) {
    return sector->Object().Find(label)->template Get<Text>()->GetText();
  };
  // The amounts are noted while the raised rate still holds. The rate falls back to 1 when the
  // spin is settled, and labels read after that could no longer tell what was promised.
  std::map<const LuckyRewardItem*, std::string> promised;
  for (const auto& sector : sectors) promised[sector.Get()] = shown(sector, "Amount");
  ASSERT_TRUE(WaitUntil([] { return PlayerPrefsAES::GetFloat("SpinRate") == 1; }, 5));
  Do("wait 0.5");

  // The sector whose own up direction points highest is the one under the pointer at the top of
  // the wheel.
  const auto top = std::ranges::max(sectors, {}, [](const auto& sector) { return sector->Object().Up().y; });
  std::string amount = promised.at(top.Get());
  // The label may carry a leading x while the message uses a plus sign: a label of x50 has to
  // match a message ending in +50.
  if (amount.starts_with('x')) amount.erase(0, 1);
  EXPECT_THAT(Texts(), Contains(shown(top, "Name") + " +" + amount));
}

TEST_F(DailyScreensTest, ASignInPaysOnceAndAVideoOnceMore) {
  NextDay();
  SetHeld(ItemType::DrawTicket, 0);
  SignDialog::Show();
  SkipVideo("SignDialog.OnDoubleClick");
  TapWhenReady("SignDialog.OnSignClick");
  CloseReward();
  // Calls the handler directly, since the button may no longer be there to tap. A second sign-in
  // on the same day must add nothing, so the tickets stay at 3.
  World::Current().FindAll<SignDialog>().at(0)->OnSignClick();
  EXPECT_EQ(Held(ItemType::DrawTicket), 3);
  WatchVideo("SignDialog.OnDoubleClick");
  CloseReward();
  EXPECT_EQ(Held(ItemType::DrawTicket), 6);
  // With the day signed and doubled, nothing on the dialog is left to press.
  EXPECT_THAT(Buttons(), Not(Contains(StartsWith("SignDialog."))));
}

TEST_F(DailyScreensTest, AVideoDoublesADayButNotTheSeventhWhichGivesAHero) {
  NextDay();
  // Five days signed makes this the sixth, the last one that a video can double. The jump to the
  // next day further down then reaches the seventh.
  Services::Sign().SignedCount = 5;
  SetHeld(ItemType::AdvanceSpar, 0);
  SignDialog::Show();
  Do("wait 0.5");
  WatchVideo("SignDialog.OnDoubleClick");
  EXPECT_EQ(Held(ItemType::AdvanceSpar), 1200);
  MainBoard::BackToBoard();

  NextDay();
  const int diamonds = Diamonds();
  const int heroes = Services::Package().NowHeroCount();
  SignDialog::Show();
  Do("wait 0.5");
  EXPECT_THAT(Buttons(), Not(Contains("SignDialog.OnDoubleClick")));
  Do("tap SignDialog.OnSignClick");
  // Kills the game straight after the tap, so the diamonds and the hero must be saved at the
  // sign-in itself and not when its reward has been shown.
  GetDriver().Restart(Driver::Ending::Kill);
  WaitForBoard();
  EXPECT_EQ(Diamonds(), diamonds + 300);
  EXPECT_EQ(Services::Package().NowHeroCount(), heroes + 1);
}

TEST_F(DailyScreensTest, ATasksKeysReachAPassNodeWhoseRewardsPayOnce) {
  // 70 keys are short of the node at 100, so the first tap on its icon pays nothing. The finished
  // task brings the other 30.
  Services::Passport().AddKeysCount(70);
  CountProgress(TaskType::BreakThrough);
  SetHeld(ItemType::DrawTicket, 0);
  const int diamonds = Diamonds();
  TaskDialog::Show();
  TapWhenReady("PassportIcon.OnIconClick");
  EXPECT_EQ(Held(ItemType::DrawTicket), 0);

  TapWhenReady("TaskItem.GetClick");
  EXPECT_EQ(Services::Passport().KeysCount, 100);
  Do("tap PassportIcon.OnIconClick");
  CloseReward();
  WatchVideo("PassportIcon.OnIconClick", 1);
  CloseReward();
  // Both rewards of the node are tried again, the second with another whole video. No reward
  // dialog is closed here because none is due, and the totals below must still be those of one
  // claim.
  Do("tap PassportIcon.OnIconClick 0");
  WatchVideo("PassportIcon.OnIconClick", 1);
  EXPECT_EQ(Held(ItemType::DrawTicket), 1);
  EXPECT_EQ(Diamonds(), diamonds + 80);
}

TEST_F(DailyScreensTest, AchievementTiersAreClaimedInTurnAlsoWhenTheDialogClosesMeanwhile) {
  // 500 kills complete two tiers, worth 20 and 30 diamonds. The second can be claimed only after
  // the first, through a button of the same name.
  for (int i = 0; i < 500; ++i) CountProgress(TaskType::KillEnemy);
  const int diamonds = Diamonds();
  TaskDialog::Show();
  TapWhenReady("TaskDialog.AchievementClick");
  TapWhenReady("AchievementItem.GetClick");
  TapWhenReady("AchievementItem.GetClick");
  // Closes the dialog right after the second claim, while its reward may still be on the way; both
  // must arrive all the same.
  Do("key Escape");
  Do("wait 3");
  EXPECT_EQ(Diamonds(), diamonds + 20 + 30);
  EXPECT_FALSE(Services::Achievement().ShowRedPoint());
}

TEST_F(DailyScreensTest, TheShopSellsPacksAndGivesOneVideoEachHalfHour) {
  SetHeld(ItemType::Diamond, 0);
  SetHeld(ItemType::DrawTicket, 0);
  ShopDialog::Show(ShopDialog::DiamondTab);
  // Of the three tries only the second pays: the first is skipped and the third falls within the
  // half hour. That is why the balance is 100 and not 200.
  SkipVideo("ShopDiamondItem.OnAdClick");
  WatchVideo("ShopDiamondItem.OnAdClick");
  CloseReward();
  WatchVideo("ShopDiamondItem.OnAdClick");
  EXPECT_EQ(Diamonds(), 100);
  // 1800 seconds are the whole half hour, after which the offer is free again.
  Engine::Current().SkipTime(1800);
  Do("wait 0.1");
  EXPECT_THAT(Texts(), Contains("Free"));

  Do("tap BaseTabItem.OnClick 2");
  TapWhenReady("BaseShopItem.OnBuyClick");
  CloseReward();
  // The first pack cost 60 of the 100 diamonds. The 40 left do not cover another, so this tap must
  // change neither diamonds nor tickets.
  TapWhenReady("BaseShopItem.OnBuyClick");
  EXPECT_EQ(Diamonds(), 40);
  EXPECT_EQ(Held(ItemType::DrawTicket), 1);
}

TEST_F(DailyScreensTest, APurchaseIsGrantedAndSavedEvenIfTheShopHasClosed) {
  const int before = Diamonds();
  Do("wait 0.5");
  ShopDialog::Show(ShopDialog::DiamondTab);
  TapWhenReady("ShopDiamondItem.OnBuyClick");
  TapWhenReady("PurchaseSheet.Cancel");
  Do("wait 0.5");
  EXPECT_EQ(Diamonds(), before);

  TapWhenReady("ShopDiamondItem.OnBuyClick");
  // Closes the shop while the payment sheet is still open, so the grant cannot depend on the
  // dialog that began the purchase.
  MainBoard::BackToBoard();
  TapWhenReady("PurchaseSheet.Pay");
  ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/GetItemDialog"; }, 5));
  GetDriver().Restart(Driver::Ending::Kill);
  WaitForBoard();
  EXPECT_EQ(Diamonds(), before + 60);
}

TEST_F(DailyScreensTest, APurchaseGrantsTheOrdersThatWaitedUndeliveredWithItEachOnce) {
  // Gathers the amounts shown on the icons of every open reward dialog, so that a second dialog or
  // an extra icon would be noticed.
  const auto rewards = [] {
    std::vector<std::string> amounts;
    for (const engine::Ref<GetItemDialog>& dialog : World::Current().FindAll<GetItemDialog>()) {
      for (const engine::Ref<ItemIcon>& icon : dialog->Object().GetAllInChildren<ItemIcon>()) {
        amounts.push_back(icon->amountText->GetText());
      }
    }
    return amounts;
  };
  Do("wait 0.5");
  // Paid, but its result never came: as when the answer was lost on the way.
  Client::Ins()->IAP->GetProductList().at(1)->Consumable([](const auto&) {}, true);
  TapWhenReady("PurchaseSheet.Pay");
  Do("wait 0.5");
  // Set after the first order was paid, so that only later grants count: 2500 + 60 for the new
  // purchase + 330 for the waiting order = 2890.
  SetHeld(ItemType::Diamond, 2500);

  ShopDialog::Show(ShopDialog::DiamondTab);
  TapWhenReady("ShopDiamondItem.OnBuyClick");
  TapWhenReady("PurchaseSheet.Pay");
  ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/GetItemDialog"; }, 5));
  Do("wait 0.5");
  EXPECT_EQ(Diamonds(), 2890);
  // The reward dialog shows just the purchase made now; the older order is told by a message
  // instead.
  EXPECT_THAT(rewards(), ElementsAre("x60"));
  EXPECT_THAT(Texts(), Contains(HasSubstr("+330")));

  // Getting ready again must not deliver either order a second time, and the restart shows that
  // the saved balance agrees.
  Client::Ins()->IAP->Ready();
  Do("wait 1");
  GetDriver().Restart(Driver::Ending::Kill);
  WaitForBoard();
  EXPECT_EQ(Diamonds(), 2890);
}

// A product whose goods are two lots of diamonds.
class TwoLotShopTest : public DailyScreensTest {
 protected:
  void StartGame(Game& game) override {
    // The product list has to be in place before the game starts. Its one product carries 60 and
    // 30 diamonds as separate lots, so reading only the first would give 60 and not 90.
    Resources::Provide("OfflineIAP.json", R"([{"id":1,"name":"Lots","payload":[{"diamond":60},{"diamond":30}],)"
                                          R"("info":{"img":"i_money_ 2"},"usPrice":1,"cnPrice":6,"order":1}])");
    game.Start();
  }
};

TEST_F(TwoLotShopTest, APurchaseGrantsAndShowsEveryLotOfItsGoods) {
  const int before = Diamonds();
  ShopDialog::Show(ShopDialog::DiamondTab);
  Do("wait 0.5");
  EXPECT_THAT(Texts(), Contains("x90"));
  TapWhenReady("ShopDiamondItem.OnBuyClick");
  TapWhenReady("PurchaseSheet.Pay");
  ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/GetItemDialog"; }, 5));
  EXPECT_EQ(Diamonds(), before + 90);
}

TEST_F(DailyScreensTest, ACodePaysOnceEvenIfTheSettingsCloseBeforeTheReply) {
  // Leaves the settings right after sending the code and opens the shop before the reply. The late
  // reply must pay without closing the dialog that is open by then.
  const auto redeem = [this] {
    SettingDialog::Show();
    TapWhenReady("SettingDialog.Code");
    Do("type HOLDTHELINE");
    World::Current().FindAll<SettingDialog>().at(0)->OnCdKeyClick();
    MainBoard::BackToBoard();
    ShopDialog::Show(ShopDialog::SparTab);
    Do("wait 0.5");
    EXPECT_THAT(Views(), Contains("UI/ShopDialog"));
    MainBoard::BackToBoard();
  };
  const int before = Diamonds();
  redeem();
  EXPECT_EQ(Diamonds(), before + 300);
  // The same code again: the balance must stay at the one payment of 300.
  redeem();
  EXPECT_EQ(Diamonds(), before + 300);
}

TEST_F(DailyScreensTest, ALanguageRebuildsTheBoardAndIsSavedWithTheSwitches) {
  TapWhenReady("MainBoard.ShowSettingDialog");
  Do("wait 0.5");
  Do("tap SettingModeItem.OnClick 1");
  Do("tap SettingModeItem.OnClick 2");
  Do("tap LangItem.OnClick 1");
  Do("wait 0.5");
  // Changing the language closes the settings too, so the rebuilt board is the only view left.
  EXPECT_THAT(Views(), ElementsAre(Board));
  EXPECT_THAT(Texts(), Contains("队伍"));

  // A killed game can keep only what was saved when the options were tapped.
  GetDriver().Restart(Driver::Ending::Kill);
  WaitForBoard();
  EXPECT_EQ(Localization::Language(), LanguageEnum::zh);
  EXPECT_TRUE(Services::Common().BloodyMode);
  EXPECT_FALSE(Services::Common().SharkMode);
}

TEST_F(DailyScreensTest, TheGalleryLeavesThePlayersOwnGameAsItWas) {
  // An amount chosen just for this test: if the gallery left its own game state behind, the 7
  // would not come back.
  SetHeld(ItemType::Diamond, 7);
  const JObject answer = Do(fmt::format("gallery {} only Settings", (folder.Path() / "pictures").string()));
  EXPECT_EQ(answer["clipped"].ToString(), "[]");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "pictures/Settings.png"));
  WaitForBoard();
  EXPECT_EQ(Diamonds(), 7);
}

}  // namespace
}  // namespace barricade
