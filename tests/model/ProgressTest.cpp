/*
 * Checks how progress is counted, claimed and kept for tasks, achievements, the pass, tips and
 * dungeon entries. A test calls a service directly, then reads the counter, the red point or the
 * list order that results. The pass test writes a saved state between Restart and StartModel, so
 * the model loads it on its way up. The dungeon test moves the clock with Reopen and RunFor, and
 * its steps build on one another.
 */
#include "core/security/PlayerPrefsAES.h"
#include "model/AllServices.h"
#include "model/ModelTest.h"

namespace barricade {
namespace {

using ProgressTest = ModelTest;

TEST_F(ProgressTest, ATaskLightsTheRedPointOnceAndStopsCountingWhenClaimed) {
  TaskService& tasks = Services::Task();
  tasks.AddProgress(TaskType::KillBoss);
  TaskInfo& task = *tasks.TaskInfoList().front();
  const int target = task.Data.Target;
  EXPECT_EQ(task.Detail(), fmt::format("Defeat bosses 1/<color=#678EFF>{}</color>", target));
  EXPECT_FALSE(tasks.ShowRedPoint());

  // One was counted above, so the loop ends at target + 1: counting runs past the target until the
  // reward is taken, yet the point is set once.
  for (int i = 0; i < target; ++i) tasks.AddProgress(TaskType::KillBoss);
  EXPECT_TRUE(tasks.ShowRedPoint());
  EXPECT_EQ(ports->taskPoints, 1);
  task.Receive();
  tasks.AddProgress(TaskType::KillBoss);
  EXPECT_FALSE(tasks.ShowRedPoint());
  EXPECT_EQ(task.Progress, target + 1);
}

TEST_F(ProgressTest, AchievementTiersShareOneCounter) {
  AchievementService& achievements = Services::Achievement();
  achievements.AddProgress(TaskType::KillEnemy, 12);
  // The second argument is no amount: after 12 and -1 the counter stands at 1, not 11.
  achievements.AddProgress(TaskType::KillEnemy, -1);
  AchievementInfo& kills = *achievements.AchievementInfos().front();
  EXPECT_EQ(kills.Progress, 1);

  // The second row's target leaves one more reward waiting after the first Finish.
  kills.Progress = ReadTable<AchievementData>("AchievementData")[1].Target;
  kills.Finish();
  EXPECT_TRUE(achievements.ShowRedPoint());
  kills.Finish();
  EXPECT_FALSE(achievements.ShowRedPoint());

  // A count at the top of the int range must stay there instead of wrapping.
  kills.Progress = INT_MAX;
  while (!kills.IsMaxLevel()) kills.Finish();
  achievements.AddProgress(TaskType::KillEnemy, -1);
  EXPECT_EQ(kills.Progress, INT_MAX);
  EXPECT_FALSE(achievements.ShowRedPoint());
  EXPECT_EQ(achievements.AchievementInfos().back(), &kills);
}

TEST_F(ProgressTest, ThePassPointsAtTheLastNodeWithARewardWaiting) {
  Restart();
  // From a shorter table: the other nodes count as unclaimed.
  PlayerPrefsAES::SetString("PassPortState", R"({"100":{"Keys":100,"GetFree":true,"GetAdvanced":true}})");
  StartModel();
  PassportService& pass = Services::Passport();
  // 199 keys fall one short of node 200, and both rewards of node 100 are stored as taken.
  pass.AddKeysCount(199);
  EXPECT_FALSE(pass.CheckGetRedPoint());
  pass.AddKeysCount(101);
  // At 300 keys, node 300 at index 2 stays current until its second reward goes too; then node 200
  // at index 1 is the last with one waiting.
  pass.ChangePassPortState(300, false);
  EXPECT_EQ(pass.CurItemIndex(), 2);
  pass.ChangePassPortState(300, true);
  EXPECT_EQ(pass.CurItemIndex(), 1);
  EXPECT_TRUE(pass.CheckGetRedPoint());
}

TEST_F(ProgressTest, EveryRebirthTipIsShownBeforeAnyIsRepeated) {
  std::set<std::string> tips;
  for (int i = 0; i < PlotService::CrossTipCount; ++i) {
    tips.insert(Services::Plot().RandomCrossTip());
    if (i == 2) Reopen();
  }
  EXPECT_EQ(std::ssize(tips), PlotService::CrossTipCount);
  EXPECT_TRUE(tips.contains(Services::Plot().RandomCrossTip()));
}

TEST_F(ProgressTest, DungeonEntriesComeBackByTheHour) {
  while (Services::Dungeons().UseRemainTimes()) {
  }
  Reopen(3 * TimeUtil::OneH - 4);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 2);
  RunFor(5);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 3);
  KillAndReopen();
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 3);

  // A clock set back takes no entry, and one put right finds the next hour where it was.
  Reopen(-TimeUtil::OneH - 10);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 3);
  // Counted from the emptying, the clock goes from 3 h + 1 s back to 2 h - 9 s, then on to 4 h - 4
  // s, so the fourth entry falls due within the next 6 seconds.
  Reopen(TimeUtil::OneH + 10 + TimeUtil::OneH - 5);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 3);
  RunFor(6);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 4);
  Reopen(TimeUtil::OneDay);
  Services::Dungeons().AddRemainTimes();
  Reopen(TimeUtil::OneDay);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 6);

  // The extension is spent by the first read, so the second gives the plain 60.
  Services::Dungeons().AddExtensionTimeTimes();
  EXPECT_EQ(Services::Dungeons().GetDungeonTime(), 120);
  EXPECT_EQ(Services::Dungeons().GetDungeonTime(), 60);
}

TEST_F(ProgressTest, DungeonFloorsPayTheirKindInFull) {
  std::vector<int> chips;
  for (int floor = 1; floor <= 6; ++floor)
    chips.push_back(static_cast<int>(DungeonsService::GetRankChipsByFloor(floor)));
  EXPECT_THAT(chips, testing::ElementsAre(101, 102, 103, 104, 101, 101));

  DungeonsService::SendDungeonReword(DungeonsType::Coins, 5000);
  EXPECT_GT(Services::Common().Coin, INT_MAX);
  EXPECT_EQ(Services::Common().Coin, 500 + Services::Common().GetPerSecondCoinsByLevel(50000, true, 1) * 20);

  EquipInfo& compass = Gear(EquipGainType::ExploreReward);
  compass.Data.Value = 0.39f;
  compass.Amount = 1;
  EXPECT_EQ(DungeonsService::RewardOf(DungeonsType::Diamonds, 1), Item(ItemType::Diamond, 6));
  EXPECT_EQ(DungeonsService::RewardOf(DungeonsType::AdvanceSpar, 4), Item(ItemType::AdvanceSpar, 94));
}

}  // namespace
}  // namespace barricade
