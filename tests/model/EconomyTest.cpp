/*
 * Checks what the player earns and spends: items, drops, bonuses, pay for time away, boxes and
 * rewarded videos. The services run for real, while ports records the calls meant for the
 * interface as strings, and host stands for the platform that plays the videos. TakeCalls hands
 * over the calls recorded so far, so a test should collect them after each step it wants to judge.
 * Reopen takes the seconds that the clock moves between two sessions, and a negative number sets
 * it back.
 */
#include "client/host/EventManage.h"
#include "core/util/Timer.h"
#include "model/AllServices.h"
#include "model/ModelTest.h"

namespace barricade {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using TimeUtil::OneDay;
using TimeUtil::OneH;

class EconomyTest : public ModelTest {
 protected:
  static CommonService& Common() { return Services::Common(); }

  // What the battle scene's arrival sets off.
  std::vector<std::string> FinishLoading() {
    // The event only sets things off. The second of running gives the dialogs that follow time to
    // appear before the calls are collected.
    ports->OnLoadingFinish().Raise();
    RunFor(1);
    return ports->TakeCalls();
  }

  // The offline dialogs among them.
  std::vector<std::string> OfflineDialogs() {
    std::vector<std::string> calls = FinishLoading();
    // For tests in which sign-in, task or start calls may come as well and do not matter.
    std::erase_if(calls, [](const std::string& call) { return !call.starts_with("Offline"); });
    return calls;
  }

  Tracked listener;
};

TEST_F(EconomyTest, ItemsAreSpentOnlyWhenEnoughIsHeld) {
  std::vector<std::string> heard;
  Common().ChangeItemAmount(ItemType::Diamond, 10);
  // Subscribed after the first ten are given, so only the later payment can be heard.
  Common().AddItemChange(ItemType::Diamond, listener, [&] { heard.push_back("changed"); });
  const auto note = [&](bool paid) { heard.push_back(paid ? "paid" : "refused"); };
  Common().ConsumeItem(ItemType::Diamond, 11, note);
  Item(ItemType::Diamond, 10).ConsumeItem(note);
  // Asking for 11 of 10 is refused without a change. Spending exactly what is held works, and the
  // change is announced before the payer is told.
  EXPECT_THAT(heard, ElementsAre("refused", "changed", "paid"));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Diamond), 0);
  // Coins do not go through this call, which throws for them.
  EXPECT_THROW(Common().ChangeItemAmount(ItemType::Coin, 1), std::invalid_argument);
}

TEST_F(EconomyTest, OnlyANewHighestLevelIsAnnounced) {
  std::string heard;
  Common().PlayerLevelChange.Subscribe(listener, [&] { heard += "player "; });
  EventManage::MaxLevelChange().Register(listener, [&](auto&, auto&) { heard += "max "; });
  EventManage::ChallengeLevelChange().Register(listener, [&](auto&, auto&) { heard += "challenge, "; });
  for (const int level : {10, 11, 5, 11}) Common().SetChallengeLevel(level);
  // The levels 10 and 11 are new records. The following 5 and the second 11 are not, so they raise
  // only the challenge event. The player event comes with 11 but not with 10.
  EXPECT_EQ(heard, "max challenge, player max challenge, challenge, challenge, ");
  EXPECT_TRUE(Services::Level().CheckReward());

  // Goes one past 50, so that level 50 counts as passed and its bonus applies. The calls must come
  // in the order in which the levels unlock them.
  for (int level = 12; level <= 51; ++level) Common().SetChallengeLevel(level);
  RunFor(1);
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("Unlock Double Attack", "Unlock Explore", "Star"));
  EXPECT_EQ(Common().GetUpPropByStar(), MiscConfig::Get().UpPropByPass50Level);
}

TEST_F(EconomyTest, DropsGrowWithTheSquareOfTheArea) {
  const auto drop = [](CharacterType type, int level) {
    return Common().GetEnemyDropCoinsByLevel(type, level, true, 1);
  };
  // An area is ten levels, starting from level 0, so 9 lies in the first, 10 in the second and 25
  // in the third. Monsters give 20 times the square, 20 * 9 = 180 at level 25. Bosses give 500
  // times it, 500 * 4 = 2000 at level 10.
  EXPECT_EQ(drop(CharacterType::Monster, 9), 20);
  EXPECT_EQ(drop(CharacterType::Monster, 25), 180);
  EXPECT_EQ(drop(CharacterType::Boss, 10), 2000);
  EXPECT_EQ(drop(CharacterType::Boss, 25), 4500);
  EXPECT_EQ(Common().GetPerSecondCoinsByLevel(25, false, 1), 180 * Services::Game().GetLevelData(25).Count / 20);
  EXPECT_EQ(Common().GetWorldDropAdvanceSparByLevel(7, 1.5f), 102);
}

TEST_F(EconomyTest, TheTwoBonusTracksAreBoughtInStep) {
  // Lists the keys of the bonuses that can be bought now, in the shop's order, online before
  // offline.
  const auto onOffer = [] {
    std::vector<std::string> keys;
    for (const ShopBuffData* buff : Common().ShopBuffList()) {
      if (buff->State == BuffState::Next) keys.push_back(CommonService::BuffKey(buff->Index, buff->IsOnlineBuff));
    }
    return keys;
  };
  const ShopBuffData& online = *Common().ShopBuffList()[0];
  EXPECT_THAT(onOffer(), ElementsAre("1True", "1False"));
  Common().UnlockShopBuff(online);
  // Buying one of a pair does not yet offer its successor. The second pair appears only when both
  // of the first are bought.
  EXPECT_THAT(onOffer(), ElementsAre("1False"));
  EXPECT_EQ(Common().BuffRate(true), 1 + online.BuffRate);
  EXPECT_EQ(Common().BuffRate(false), 1);
  Common().UnlockShopBuff(*Common().ShopBuffList()[1]);
  EXPECT_THAT(onOffer(), ElementsAre("2True", "2False"));
}

TEST_F(EconomyTest, TimeAwayPaysFromAMinuteOnOnceTheTutorialIsOver) {
  Common().SetChallengeLevel(3);
  Reopen(600);
  // Ten minutes away, but the tutorial is not complete, so nothing is paid and the battle simply
  // starts.
  EXPECT_THAT(FinishLoading(), ElementsAre("StartGame 3"));

  Services::Plot().SetGuide(GuideType::Complete);
  // Makes a task reward ready to collect, which accounts for the Task call below.
  Services::Task().AddProgress(TaskType::BreakThrough);
  Reopen(58);
  EXPECT_THAT(FinishLoading(), ElementsAre("StartGame 3", "Sign", "Task"));

  // Signing in and collecting the task clear both other dialogs, so the one for time away is the
  // only call left.
  Services::Sign().SignIn();
  Services::Task().TaskInfoList().front()->Receive();
  Reopen(60);
  EXPECT_THAT(FinishLoading(), ElementsAre("Offline 60 fight"));

  engine->SetPaused(true);
  engine->SkipTime(90);
  engine->SetPaused(false);
  RunFor(1);
  // Time in the background needs no loading to be paid, and its call lacks the word fight.
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("Offline 90"));

  Reopen(-600);
  EXPECT_THAT(FinishLoading(), ElementsAre("StartGame 3"));
}

TEST_F(EconomyTest, TimeAwayIsCountedFromTheLastSessionWhateverTheStartSaves) {
  Services::Plot().SetGuide(GuideType::Complete);
  const struct {
    const char* start;
    int64_t away;
    std::function<void()> beforeQuit;
    // These three starts each save something before loading is over: a new day, a dungeon entry
    // given back, or a save on request. If such a save moved the end of the last session, the time
    // away would shrink to almost nothing.
    std::function<void()> atStart;
  } starts[] = {
      {"a new day", 13 * OneH, [] {}, [] {}},
      {"a dungeon entry back", 2 * OneH, [] { Services::Dungeons().UseRemainTimes(); }, [] {}},
      {"a save asked for", 2 * OneH, [] {}, [] { SaveNow(); }},
  };
  for (const auto& [start, away, beforeQuit, atStart] : starts) {
    SCOPED_TRACE(start);
    beforeQuit();
    Reopen(away);
    atStart();
    // Lets the start do its saving before the dialog is worked out.
    Step();
    EXPECT_THAT(OfflineDialogs(), ElementsAre(fmt::format("Offline {} fight", away)));
  }
}

TEST_F(EconomyTest, TimeInTheBackgroundIsPaidAfterAKillBeforeItsDialog) {
  Services::Plot().SetGuide(GuideType::Complete);
  Reopen(30);
  EXPECT_THAT(OfflineDialogs(), IsEmpty());
  engine->SetPaused(true);
  engine->SkipTime(OneH);
  engine->SetPaused(false);
  // The save and the kill come before any frame could show the dialog, so the hour has to be in
  // the saved data.
  SaveNow();
  KillAndReopen();
  EXPECT_THAT(OfflineDialogs(), ElementsAre(AnyOf("Offline 3600 fight", "Offline 3601 fight")));
  // Paid once: a short absence afterwards must not bring the hour back.
  Reopen(30);
  EXPECT_THAT(OfflineDialogs(), IsEmpty());
}

TEST_F(EconomyTest, TimeInTheBackgroundIsPaidWithTheTimeAwayWhoseDialogWaitsItsTurn) {
  Services::Plot().SetGuide(GuideType::Complete);
  Reopen(2 * OneH);
  bool dialogShown = true;
  // The test is captured by reference, so changing dialogShown below releases the waiting dialog.
  Timer::SetDialogTest([&] { return dialogShown; });
  EXPECT_THAT(OfflineDialogs(), IsEmpty());
  engine->SetPaused(true);
  engine->SkipTime(10 * OneH);
  engine->SetPaused(false);
  dialogShown = false;
  // Two hours from before the start and ten in the background make one dialog of 12 hours, 43200
  // seconds.
  EXPECT_THAT(OfflineDialogs(), ElementsAre(AnyOf("Offline 43200 fight", "Offline 43201 fight")));
  Reopen(30);
  EXPECT_THAT(OfflineDialogs(), IsEmpty());
}

TEST_F(EconomyTest, AClockSetBackAndPutRightPaysOnlyTheTimeReallyAway) {
  Services::Plot().SetGuide(GuideType::Complete);
  for (int trip = 0; trip < 3; ++trip) {
    Reopen(-OneDay);
    EXPECT_THAT(OfflineDialogs(), IsEmpty());
    // These 90 seconds were played, not spent away. They exceed the minute from which pay begins,
    // so counting them as absence would show a dialog.
    RunFor(90);
    Reopen(OneDay);
    EXPECT_THAT(OfflineDialogs(), IsEmpty());
  }
  // Away while the clock was a day behind: paid, to the second, once it is right again, and once only.
  Reopen(-OneDay + 600);
  EXPECT_THAT(OfflineDialogs(), IsEmpty());
  RunFor(90);
  Reopen(OneDay);
  EXPECT_THAT(OfflineDialogs(), ElementsAre(AnyOf("Offline 600 fight", "Offline 601 fight")));
  Reopen(30);
  EXPECT_THAT(OfflineDialogs(), IsEmpty());
  // After all these corrections an ordinary absence is still paid in full.
  Reopen(2 * OneH);
  EXPECT_THAT(OfflineDialogs(), ElementsAre("Offline 7200 fight"));
}

TEST_F(EconomyTest, TheDoubleAttackIsExtendedWhileItRunsAndCountsRealSeconds) {
  DoubleAttackService& boost = Services::DoubleAttack();
  std::vector<bool> heard;
  boost.DoubleAttackChange.Subscribe(listener, [&] { heard.push_back(boost.IsRun); });
  // Game time stands still from here on, so only real seconds can use up the boost.
  Time::SetScale(0);
  boost.AddDoubleAttackTime(3);
  RunFor(1.5);
  // Adds to what is left: 3 + 3 seconds end at 6. At 5.5 the boost still runs, and at 6.5 it is
  // over. Had the second call merely started 3 seconds afresh, it would have ended at 4.5.
  // Extending it must not announce a second start.
  boost.AddDoubleAttackTime(3);
  RunFor(4);
  EXPECT_THAT(heard, ElementsAre(true));
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(EconomyTest, OnlineBoxesCountOnlyTimeInTheGameAndPayTheirKind) {
  RunFor(10.5);
  Reopen(TimeUtil::OneH);
  OnlineBoxService& boxes = Services::OnlineBox();
  // A wait of 300 seconds less the ten whole seconds played. The hour away does not count.
  EXPECT_EQ(boxes.NextBoxRemainTime(), 290);

  std::map<OnlineBoxAwardType, int> due;
  while (!boxes.CheckRewardIsOver()) {
    // Read before sending, since sending moves on to the next box. The factor 2 matches the true
    // passed below, which doubles the reward.
    due[boxes.GetCurAwardBoxData().ItemType] += 2 * boxes.GetCurAwardBoxData().Val;
    boxes.SendCurReward(true);
  }
  EXPECT_EQ(ports->TakeCalls().back(), "HideOnlineBox");
  // A new game starts with 500 coins, and one unit of a coin box is worth 20.
  EXPECT_EQ(Common().Coin, 500 + 20 * due[OnlineBoxAwardType::Coin]);
  EXPECT_EQ(Common().GetItemAmount(ItemType::IntensifyStone), due[OnlineBoxAwardType::SkillStone]);
  EXPECT_EQ(Common().GetItemAmount(ItemType::AdvanceSpar), due[OnlineBoxAwardType::AdvanceSpar]);
  EXPECT_EQ(Services::DoubleAttack().SurplusTime, due[OnlineBoxAwardType::DoublePower]);
  RunFor(2.5);
  EXPECT_EQ(boxes.NextBoxRemainTime(), 298) << "one countdown at a time";
}

TEST_F(EconomyTest, LevelBoxesCycleOnlyNearTheHighestLevel) {
  LevelBoxService& box = Services::LevelBoxService();
  for (int level = 0; level < 20; ++level) box.SetLevelProgress();
  // Twenty steps were made, but progress stops at 15.
  EXPECT_EQ(box.CurLevelProgress(), 15);

  Common().SetMaxLevel(40);
  std::vector<int> next;
  for (const int level : {30, 29, 40}) {
    Common().SetChallengeLevel(level);
    box.SendCurReward();
    next.push_back(box.GetCurAwardBoxData().ID);
  }
  // Level 30 is ten below the highest and moves the cycle on to box 1. Level 29 is too far below
  // and gets box 0. At 40 the cycle goes on to 2, so the visit to 29 did not lose its place.
  EXPECT_THAT(next, ElementsAre(1, 0, 2));
  EXPECT_EQ(box.CurLevelProgress(), 0);
}

TEST_F(EconomyTest, NewbieGiftsRunOutForGood) {
  while (Services::NewbieGiftService().GetCurAwardBoxData()) Services::NewbieGiftService().SendCurReward();
  // More than the 500 coins of a new game, so the gifts really paid.
  EXPECT_GT(Common().Coin, 500);
  EXPECT_GT(Common().GetItemAmount(ItemType::DrawTicket), 0);
  Reopen();
  EXPECT_TRUE(Services::NewbieGiftService().GetAllAward);
}

TEST_F(EconomyTest, OnlyAVideoWatchedToItsEndIsRewardedAndCounted) {
  int rewards = 0;
  const auto watch = [&] {
    Services::Ad().ShowVideo([&] { ++rewards; });
    Step(4);
    // Music and waiting tip must be back to normal however the attempt ended: watched, broken off
    // or not available.
    EXPECT_FALSE(ports->musicPaused || ports->waitTipShown);
    return ports->TakeCalls();
  };
  EXPECT_THAT(watch(), IsEmpty());
  host->videoWatched = false;
  EXPECT_THAT(watch(), ElementsAre(testing::StartsWith("Tip Watch")));
  host->videoReady = false;
  EXPECT_THAT(watch(), ElementsAre(testing::StartsWith("Tip No video")));
  EXPECT_EQ(rewards, 1);
  // Of the three attempts only the completed one moves the task.
  EXPECT_EQ(Services::Task().TaskInfoList().front()->Progress, 1);
}

TEST_F(EconomyTest, InterstitialsArePacedByTheRemoteConfiguration) {
  Client::Ins()->Config.UpdateServerConfig(JObject{{"InterAd", JObject{{"LevelDialog", 3}}}});
  std::string shown;
  for (int request = 1; request <= 6; ++request) {
    // The number is captured by value, so each callback reports the request it belongs to.
    Services::Ad().ShowInter("LevelDialog", [&, request] { shown += std::to_string(request); });
    Services::Ad().ShowInter("RemoveHero", [&] { shown += "."; });
    Step(3);
  }
  // With 3 configured, LevelDialog shows on its third and sixth request. RemoveHero has no entry
  // and shows each time, and its requests do not advance the other's count.
  EXPECT_EQ(shown, "..3...6.");
}

}  // namespace
}  // namespace barricade
