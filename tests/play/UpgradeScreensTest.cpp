// Research, equipment, dungeons, rebirth and breakthrough, by taps from the main board.
#include "battle/flow/GameManager.h"
#include "client/host/EventManage.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ShopService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/DungeonsService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "model/upgrades/ResearchService.h"
#include "model/upgrades/SkillService.h"
#include "play/BoardTest.h"
#include "screens/breakthrough/CrossDialog.h"
#include "screens/equipment/BuySparDialog.h"
#include "screens/rebirth/RebirthGetMoreStoneDialog.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {
namespace {

using namespace ::testing;

// The gap of 28 between these levels is the price of a diamond jump, and half of 21, rounded down
// to 10, is the level after a rebirth.
constexpr int HighestLevel = 49;
constexpr int FoughtLevel = 21;

int Held(ItemType type) { return Services::Common().GetItemAmount(type); }
// Sets an exact amount by adding the difference: with 30 held, Hold(type, 11) changes it by -19.
void Hold(ItemType type, int amount) { Services::Common().ChangeItemAmount(type, amount - Held(type)); }

// Sums over all kinds, so that a pick counts whichever kind the draw gave.
int Pieces() {
  int pieces = 0;
  for (const EquipInfo* kind : Services::Equip().EquipInfos()) pieces += kind->Amount;
  return pieces;
}

// Drives the screens as a player whose highest level is 49, whose current one is 21, and whose
// placed heroes have reached level 100. Tests set exact amounts with Hold, press buttons by name,
// and compare what the services hold afterwards.
class UpgradeScreensTest : public BoardTest {
 protected:
  void PreparePlayer() override {
    Services::Common().SetMaxLevel(HighestLevel);
    Services::Common().SetChallengeLevel(FoughtLevel);
    for (const HeroPtr& hero : Services::Team().CurPlaceHero()) {
      while (hero->Level < 100) hero->Upgrade();
    }
  }

  // The restart drops the announcements of what those levels unlock.
  void SetUp() override {
    OpenBoard();
    GetDriver().Restart();
    AwaitClearBoard();
  }

  // The pause lets the view that the tap opens or closes settle before the next press or check.
  void Press(const std::string& button) {
    TapWhenReady(button, 10);
    Do("wait 0.4");
  }
  // Together with the pause in Press this waits 3.6, long enough for the video to end and pay.
  // SkipVideo goes back after 0.4, while it still plays.
  void WatchVideo(const std::string& button) {
    Press(button);
    Do("wait 3.2");
  }
  void SkipVideo(const std::string& button) {
    Press(button);
    Back();
  }
  void Back() {
    Do("key Escape");
    Do("wait 0.4");
  }
  // Looks through all open views, not just the top one.
  bool IsShown(const std::string& view) { return std::ranges::count(Views(), view) > 0; }
};

TEST_F(UpgradeScreensTest, RecruitingCostsItsTicketsAndNeedsRoom) {
  PackageService& bag = Services::Package();
  const int heroes = bag.NowHeroCount();
  Hold(ItemType::DrawTicket, 11);
  // Room for nine is one short of the ten drawn, so the draw must be refused and all 11 tickets
  // kept.
  bag.PackageCount = heroes + 9;
  Press("MainBoard.OnResearchClick");
  Press("DrawCardItem.OnTenClick");
  EXPECT_EQ(Held(ItemType::DrawTicket), 11);

  bag.PackageCount = heroes + 30;
  Press("DrawCardItem.OnTenClick");
  EXPECT_EQ(Held(ItemType::DrawTicket), 1);
  // The bag now holds heroes + 10, so this index, which counts from 1, is the last hero drawn. It
  // must have the role that the first card shows.
  EXPECT_EQ(bag.GetHeroByIndex(heroes + 10)->Data.RoleType, Services::Shop().DrawCardInfos[0].RoleType);
  MainBoard::BackToBoard();

  Press("MainBoard.OnResearchClick");
  // One ticket is left, too few for ten draws but enough for the single one below.
  Press("DrawCardItem.OnTenClick");
  EXPECT_EQ(TopView(), "UI/TicketNotEnough");
  Back();
  Press("DrawCardItem.OnOneClick");
  EXPECT_EQ(Held(ItemType::DrawTicket), 0);
  EXPECT_EQ(bag.NowHeroCount(), heroes + 11);
}

TEST_F(UpgradeScreensTest, TheCardShopsVideosCountOnlyWhenWatched) {
  const ShopService& shop = Services::Shop();
  Press("MainBoard.OnResearchClick");
  const int charges = shop.RefreshCount, draws = shop.RandomAllCount, heroes = Services::Package().NowHeroCount();
  // The free refresh goes first: once it is used its button disappears, and the next refresh takes
  // a video and one charge.
  Press("ResearchDialog.OnFreeRefresh");
  EXPECT_THAT(Buttons(), Not(Contains("ResearchDialog.OnFreeRefresh")));
  WatchVideo("ResearchDialog.RefreshCardClick");
  EXPECT_EQ(shop.RefreshCount, charges - 1);

  // The skipped video must change nothing, so the two presses together use one draw and bring one
  // hero.
  SkipVideo("ResearchDialog.RandomByAll");
  WatchVideo("ResearchDialog.RandomByAll");
  EXPECT_EQ(shop.RandomAllCount, draws - 1);
  EXPECT_EQ(Services::Package().NowHeroCount(), heroes + 1);
}

TEST_F(UpgradeScreensTest, SkillsResearchAndBonusesCostWhatTheyShow) {
  const SkillInfo& skill = Services::Skill().GetSkillInfo(SkillType::Bomb);
  // The stones pay for one upgrade, so the second of the two presses must do nothing and leave the
  // level at 2.
  Hold(ItemType::IntensifyStone, skill.Data.UpCost.Amount);
  Press("MainBoard.OnResearchClick");
  Press("ResearchDialog.SkillTabClick");
  Press("SkillItem.UpClick");
  Press("SkillItem.UpClick");
  EXPECT_EQ(skill.Level, 2);
  EXPECT_EQ(Held(ItemType::IntensifyStone), 0);

  const ResearchInfo& line = *Services::Research().ResearchInfoList().front();
  const ShopBuffData& buff = *Services::Common().ShopBuffList().front();
  // Enough for one upgrade and one bonus, while the unlocking is paid for by a video. The last
  // UpgradeClick therefore finds no diamonds and the level stays at 2.
  Hold(ItemType::Diamond, line.Data.UpCost + buff.Cost());
  Press("ResearchDialog.StudyTabClick");
  WatchVideo("ResearchItem.UnlockClick");
  Press("ResearchItem.UpgradeClick");
  Press("ResearchDialog.BuffTabClick");
  Press("ShopBuffItem.BuyClick");
  EXPECT_EQ(buff.State, BuffState::Owned);
  Press("ResearchDialog.StudyTabClick");
  Press("ResearchItem.UpgradeClick");
  EXPECT_EQ(line.Level, 2);
  EXPECT_EQ(Diamonds(), 0);
}

TEST_F(UpgradeScreensTest, ACrateGivesItsPicksEvenWhenClosedWhileItShakes) {
  // Enough for two draws. The first is closed 0.4 after it starts and must still give its piece.
  Hold(ItemType::LowSpar, 2 * MiscConfig::Get().LowEquipDrawOnce);
  Press("MainBoard.OnEquipClick");
  Press("EquipDialog.LowBtnClick");
  Press("EquipDrawDialog.OnDrawClick");
  MainBoard::BackToBoard();
  EXPECT_EQ(Pieces(), 1);

  Press("MainBoard.OnEquipClick");
  Press("EquipDialog.LowBtnClick");
  Press("EquipDrawDialog.OnDrawClick");
  // The extra pick comes only with a watched video: skipped, the count stays at the two pieces
  // drawn; watched, it becomes three.
  SkipVideo("EquipGetDialog.ExtraClick");
  EXPECT_EQ(Pieces(), 2);
  WatchVideo("EquipGetDialog.ExtraClick");
  EXPECT_EQ(Pieces(), 3);

  // The spar is used up, so this draw brings up SparNotEnough instead, whose button leads back to
  // the board.
  Press("EquipDrawDialog.OnDrawClick");
  Press("SparNotEnough.ToLevelClick");
  EXPECT_EQ(TopView(), "UI/MainBoard");
  EXPECT_EQ(Held(ItemType::LowSpar), 0);
}

TEST_F(UpgradeScreensTest, SurplusPicksOfTheLowPoolComeBackAsAdvancedSpar) {
  const MiscConfig& config = MiscConfig::Get();
  // With every kind at its maximum any pick is surplus, whatever the draw gives.
  for (EquipInfo* kind : Services::Equip().EquipInfos()) kind->Amount = kind->Data.MaxCount;
  const int pieces = Pieces();
  Hold(ItemType::LowSpar, config.LowEquipDrawFive);
  Hold(ItemType::AdvanceSpar, 0);
  Press("MainBoard.OnEquipClick");
  Press("EquipDialog.LowBtnClick");
  // Index 1 means the second button of this name, the draw of five.
  Do("tap EquipDrawDialog.OnDrawClick 1");
  WatchVideo("EquipGetDialog.ExtraClick");
  EXPECT_EQ(Pieces(), pieces);
  EXPECT_EQ(Held(ItemType::LowSpar), 0);
  // Five picks from the draw and two from the video make seven. Each returns the price of a single
  // draw times the rate, although the five were bought at the price for five.
  EXPECT_EQ(Held(ItemType::AdvanceSpar), (5 + 2) * config.LowEquipDrawOnce * config.EquipReturnSparRate);
}

TEST_F(UpgradeScreensTest, SparIsSoldInStepsOfFiftyDiamonds) {
  Hold(ItemType::Diamond, 100);
  Hold(ItemType::LowSpar, 0);
  BuySparDialog::Show(false);
  // After ReduceClick and AddClick the dialog must stand at 100, two steps of fifty, so that
  // BuyClick spends all the diamonds.
  for (const std::string click : {"ReduceClick", "AddClick", "BuyClick"}) Press("BuySparDialog." + click);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Held(ItemType::LowSpar), 100 * MiscConfig::Get().LowSparPerDiamond);
}

TEST_F(UpgradeScreensTest, DungeonEntriesAndExtensionsAreBoughtAndSpent) {
  const DungeonsService& dungeons = Services::Dungeons();
  const int entries = dungeons.CurRemainTimes();
  Hold(ItemType::Diamond, 50);
  Press("MainBoard.OnExploreClick");
  for (int attempt = 0; attempt < 2; ++attempt) {
    Press("DungeonsDialog.OnAddChallengeCountClick");
    Press("CommonDialog.ConfirmClick");
    WatchVideo("AddChallengeTimesButton.AdBtnClick");
  }
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(dungeons.CurExtensionTimeTimes(), 1);

  // Index 1 is the second dungeon in the list, a locked one.
  Do("tap DungeonsItem.OnClick 1");
  Press("DungeonsDialog.OnChallengeBtnClick");
  EXPECT_EQ(dungeons.CurRemainTimes(), entries + 1) << "a locked dungeon costs nothing";
  // The first dungeon is open, so starting it takes one of the entries + 1 and leaves the number
  // there was at first.
  Press("DungeonsItem.OnClick");
  Press("DungeonsDialog.OnChallengeBtnClick");
  EXPECT_THAT(Texts(), Contains("02:00"));
  EXPECT_EQ(dungeons.CurRemainTimes(), entries);
  EXPECT_EQ(GameManager::Ins()->GameMode, GameMode::Dungeons);

  Back();
  EXPECT_EQ(GameManager::Ins()->GameMode, GameMode::Level);
  EXPECT_THAT(Buttons(), Contains("MainBoard.OnExploreClick"));
}

TEST_F(UpgradeScreensTest, ADungeonRunEndsWithItsClockAndWithTheSquad) {
  Press("MainBoard.OnExploreClick");
  Press("DungeonsDialog.OnChallengeBtnClick");
  // Speeds up the game so that the run's clock gets to 00:00 within the wait of 20.
  Time::SetScale(6);
  ASSERT_TRUE(WaitUntil([&] { return std::ranges::count(Texts(), "00:00") > 0; }, 20));
  ASSERT_TRUE(WaitUntil([&] { return !IsShown("UI/DungeonsDialog"); }, 3));
  EXPECT_EQ(GameManager::Ins()->GameMode, GameMode::Level);

  Time::SetScale(1);
  Press("MainBoard.OnExploreClick");
  Press("DungeonsDialog.OnChallengeBtnClick");
  // Ends the run as a defeat, with time still on its clock. The dungeon must close and the game
  // must be in play again, not stay lost.
  GameManager::Ins()->GameFailed();
  Do("wait 1.2");
  EXPECT_FALSE(IsShown("UI/DungeonsDialog"));
  EXPECT_EQ(GameManager::Ins()->GameState, GameState::Play);
}

TEST_F(UpgradeScreensTest, EachFloorOfADungeonShowsItsRewardInThePlaceOfTheLast) {
  DungeonsService& dungeons = Services::Dungeons();
  dungeons.AddExtensionTimeTimes();
  const int first = dungeons.GetDungeonTypeFloor(DungeonsType::Coins);
  Press("MainBoard.OnExploreClick");
  Press("DungeonsDialog.OnChallengeBtnClick");
  Time::SetScale(4);
  std::vector<engine::Ref<GetItemDialog>> shown;
  // WaitUntil calls this repeatedly, so besides testing for the sixth floor it collects the reward
  // dialogs on the way. The newest dialog is added only when it differs from the last one kept, so
  // one that stays open over many calls counts once.
  const auto sixFloors = [&] {
    const auto rewards = World::Current().FindAll<GetItemDialog>();
    const engine::Ref<GetItemDialog> reward = rewards.empty() ? nullptr : rewards.back();
    if (reward && (shown.empty() || shown.back() != reward)) shown.push_back(reward);
    return dungeons.GetDungeonTypeFloor(DungeonsType::Coins) == first + 6;
  };
  ASSERT_TRUE(WaitUntil(sixFloors, 30));
  Do("wait 0.1");
  EXPECT_THAT(shown, SizeIs(6));
  // Six dialogs were shown but one is open, so each took the place of the one before.
  EXPECT_THAT(Views(), ElementsAre("UI/MainBoard", "UI/DungeonsDialog", "UI/AlphaBG", "UI/GetItemDialog"));
  Do("key Escape");
  // The key closes the reward alone; the dungeon below it goes on.
  EXPECT_THAT(Buttons(), Contains("DungeonsDialog.OnQuitBtnClick"));
}

TEST_F(UpgradeScreensTest, ARebirthPaysOnceAndClosesOnlyItself) {
  int done = 0;
  // Counts the announcements up to the end of the test, so that a second one caused by the closing
  // dialogs would show.
  EventManage::RebirthDone().Register(MainBoard::Ins(), [&done](const auto&, const auto&) { ++done; });
  Hold(ItemType::IntensifyStone, 0);
  Press("MainBoard.OnRebirthBtnClick");
  Press("RebirthDialog.OnVideoToggleClick");
  // With the video chosen, a rebirth whose video is skipped must pay nothing.
  SkipVideo("RebirthDialog.OnRebirthClick");
  EXPECT_EQ(Held(ItemType::IntensifyStone), 0);

  Press("RebirthDialog.OnRebirthClick");
  ASSERT_TRUE(WaitUntil([] { return Held(ItemType::IntensifyStone) > 0; }, 5));
  EXPECT_EQ(Held(ItemType::IntensifyStone), 15);
  // Integer division: 21 / 2 gives 10.
  EXPECT_EQ(Services::Common().ChallengeLevel(), FoughtLevel / 2);
  Back();
  // Opens another dialog while the rebirth is still closing. When that one goes it must remove
  // itself, not whatever is on top.
  BuySparDialog::Show(false);
  ASSERT_TRUE(WaitUntil([&] { return !IsShown("UI/RebirthDialog"); }, 3));
  EXPECT_EQ(TopView(), "UI/BuySparDialog");
  // Leaves time for a late second announcement before the count is checked.
  Do("wait 2");
  MainBoard::BackToBoard();
  EXPECT_EQ(done, 1);
}

TEST_F(UpgradeScreensTest, TheSecondHelpingOfStonesNeedsItsVideo) {
  Hold(ItemType::IntensifyStone, 0);
  // Offers 7 stones. The skipped video gives none and the watched one gives 7, so the total is 7
  // and not 14.
  RebirthGetMoreStoneDialog::Show(7);
  SkipVideo("RebirthGetMoreStoneDialog.OnAdClick");
  WatchVideo("RebirthGetMoreStoneDialog.OnAdClick");
  EXPECT_EQ(Held(ItemType::IntensifyStone), 7);
  EXPECT_FALSE(IsShown("UI/RebirthGetMoreStoneDialog"));
}

TEST_F(UpgradeScreensTest, ADiamondJumpCostsItsLevelsAndStartsTheCooldown) {
  CommonService& common = Services::Common();
  // 49 - 21 - 1 = 27, one diamond short of the one for each level, so the dialog must stay open.
  Hold(ItemType::Diamond, HighestLevel - FoughtLevel - 1);
  Press("MainBoard.OnBreakThroughClick");
  Press("CrossDialog.DiamondBreakThroughClick");
  EXPECT_EQ(TopView(), "UI/CrossDialog");

  Hold(ItemType::Diamond, HighestLevel - FoughtLevel);
  Press("CrossDialog.DiamondBreakThroughClick");
  Back();
  // Copied before the award is paid, since the exact difference is checked below. The key pressed
  // just before must not stop the jump.
  const BigInt coins = common.Coin;
  ASSERT_TRUE(WaitUntil([&] { return !IsShown("UI/CrossAwardDialog"); }, 8));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(common.ChallengeLevel(), HighestLevel);
  ASSERT_TRUE(WaitUntil([&] { return common.Coin != coins; }, 4));
  EXPECT_EQ(BigInt(common.Coin - coins), BigInt(common.GetPerSecondCoinsByLevel(25, true, 1) * 20 * 48));

  // Puts the level back so that there is again something to jump over, and only the cooldown can
  // keep the dialog from opening.
  common.SetChallengeLevel(FoughtLevel);
  Press("MainBoard.OnBreakThroughClick");
  EXPECT_FALSE(IsShown("UI/CrossDialog"));
}

TEST_F(UpgradeScreensTest, AQuitInMidAnimationKeepsWhatWasPaidFor) {
  Hold(ItemType::LowSpar, MiscConfig::Get().LowEquipDrawOnce);
  Press("MainBoard.OnEquipClick");
  Press("EquipDialog.LowBtnClick");
  Press("EquipDrawDialog.OnDrawClick");
  // Quits while the draw is still being shown; the piece must be there after loading.
  GetDriver().Restart();
  AwaitClearBoard();
  EXPECT_EQ(Pieces(), 1);

  Hold(ItemType::Diamond, HighestLevel - FoughtLevel);
  Press("MainBoard.OnBreakThroughClick");
  Press("CrossDialog.DiamondBreakThroughClick");
  // Read after the price is paid but before the award arrives, so the coins found after the
  // restart must be more.
  const BigInt coins = Services::Common().Coin;
  GetDriver().Restart();
  AwaitClearBoard();
  EXPECT_EQ(Services::Common().ChallengeLevel(), HighestLevel);
  EXPECT_GT(Services::Common().Coin, coins);
}

TEST_F(UpgradeScreensTest, AJumpIsSavedWhenItLandsAndAKillBeforeKeepsNeitherItsPriceNorItsWait) {
  const int price = HighestLevel - FoughtLevel;
  Hold(ItemType::Diamond, price);
  // Writes the diamonds to storage first. Otherwise the kill would lose them too, and the check of
  // the price would fail for the wrong reason.
  Services::SaveWithFrame();
  Global<Preferences>().Flush();
  Press("MainBoard.OnBreakThroughClick");
  Press("CrossDialog.DiamondBreakThroughClick");
  // Kills the game before the jump lands. Price and cooldown must vanish together, so that the
  // player has neither paid nor has to wait.
  GetDriver().Restart(Driver::Ending::Kill);
  AwaitClearBoard();
  EXPECT_EQ(Diamonds(), price);
  EXPECT_EQ(TimeBreak::GetBreakThoughTime(), 0);

  Press("MainBoard.OnBreakThroughClick");
  Press("CrossDialog.DiamondBreakThroughClick");
  ASSERT_TRUE(WaitUntil([&] { return !IsShown("UI/CrossAwardDialog"); }, 8));
  // The test writes nothing itself this time, so level, price and cooldown survive only if the
  // game saved them when the jump landed.
  GetDriver().Restart(Driver::Ending::Kill);
  AwaitClearBoard();
  EXPECT_EQ(Services::Common().ChallengeLevel(), HighestLevel);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_GT(TimeBreak::Remaining(), 0);
}

TEST_F(UpgradeScreensTest, AGuidedJumpLandsEvenWhenItsAwardIsCutShort) {
  CrossDialog::Show(true);
  Do("wait 0.5");
  EXPECT_EQ(TopView(), "Plot/CrossClickGuide");
  Press("CrossDialog.NormalBreakThroughBtnClick");
  // Cuts the award short 0.4 after the press. The normal jump must still bring its ten levels,
  // from 21 to 31, and the battle must be in play again soon after.
  MainBoard::BackToBoard();
  EXPECT_EQ(TopView(), "UI/MainBoard");
  EXPECT_EQ(Services::Common().ChallengeLevel(), FoughtLevel + 10);
  EXPECT_TRUE(WaitUntil([] { return GameManager::Ins()->GameState == GameState::Play; }, 2));
}

}  // namespace
}  // namespace barricade
