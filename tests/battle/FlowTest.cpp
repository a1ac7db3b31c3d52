// Whole battles: areas, defeats, dungeons and the jumps between levels.
#include "battle/BattleTest.h"
#include "model/progress/DungeonsService.h"
#include "model/upgrades/SkillService.h"

namespace barricade {
namespace {

using FlowTest = BattleTest;

// Everything that is out of the pool.
std::vector<std::string> ObjectsInUse() {
  std::vector<std::string> names;
  // The pool's children include parked copies too, hence the check of each one.
  for (SceneObject* object : PoolManager::Ins()->Object().Children()) {
    if (PoolManager::Ins()->IsSpawned(object)) names.push_back(object->name);
  }
  return names;
}

TEST_F(FlowTest, ASquadPlaysAHundredLevelsAndLeavesNothingBehind) {
  // Set before StartAfresh, which starts the new player under the options as they are then.
  options.virtualFrameRate = 10;
  StartAfresh();
  Squad(120);
  Battle().StartGame(1);
  ASSERT_TRUE(RunUntil([] { return Battle().LevelArgs == 101; }, 3000)) << "stuck at " << Battle().LevelArgs;
  // One result for each level from 1 to 100: every level is reported once, none twice.
  EXPECT_EQ(shell->results, (std::map<ShowType, int>{{ShowType::Win, 10}, {ShowType::Pass, 90}}));
  EXPECT_EQ(Services::Common().MaxLevel(), 101);
  EXPECT_GT(Services::Common().Coin, 0);

  Battle().ImmediateSetLevel(1, 100);
  // Lets effects still under way finish, so that what remains in use was really left behind.
  RunFor(10);
  EXPECT_THAT(ObjectsInUse(), ::testing::IsEmpty());
  EXPECT_EQ(shell->Hud().ChildCount(), 0);
}

TEST_F(FlowTest, AWeakSquadLosesAndARevivalResumes) {
  const HeroPtr hero = Place(AddHero(), 0);
  Battle().StartGame(501);
  ASSERT_TRUE(RunUntil([] { return Battle().GameState == GameState::Lose; }, 120));
  EXPECT_TRUE(hero->IsDead && shell->deadTip);
  EXPECT_EQ(shell->results[ShowType::Lose], 1);

  // The defeat stands for a while first: a revival must resume the battle even then.
  RunFor(7);
  hero->Revival();
  EXPECT_EQ(Battle().GameState, GameState::Play);
  EXPECT_FALSE(shell->deadTip);
  EXPECT_EQ(Soldiers().size(), 1u);
}

TEST_F(FlowTest, ABossKilledAfterTheDefeatCountsOnceAHeroIsBack) {
  const HeroPtr hero = Place(AddHero(), 0);
  Battle().StartGame(10);
  // The hero falls before the boss does, so the victory comes while nobody is left to fight.
  hero->HeroDead(true);
  Ref<Zombie>(Spawner().SurvivalZombies().at(0))->Dead();
  hero->Revival();
  // New zombies prove that the next level has really begun, not just been counted.
  EXPECT_TRUE(RunUntil([] { return !Spawner().SurvivalZombies().empty(); }));
  // Level 10 plus one; 12 would mean that the boss was counted twice.
  EXPECT_EQ(Battle().LevelArgs, 11);
}

TEST_F(FlowTest, ADungeonRunGoesOnBeyondItsBossAndLeavesTheLevelsAlone) {
  Squad(60);
  Battle().StartGame(3);
  Battle().ChallengeDungeons(DungeonsType::Coins, 10, 9);
  // The run starts at floor 9, so showing 12 takes it past floor 10.
  ASSERT_TRUE(RunUntil([&] { return shell->shownFloor == 12; }, 120));
  EXPECT_EQ(Battle().GameMode, GameMode::Dungeons);
  EXPECT_EQ(Services::Dungeons().GetDungeonTypeFloor(DungeonsType::Coins), 4);
  // Kills in the dungeon drop no coins, and no time was spent in level 3 before it.
  EXPECT_EQ(shell->coinDrops, 0);

  Battle().DungeonTimeEndOrQuit();
  EXPECT_EQ(Battle().GameMode, GameMode::Level);
  // Back to the level that was left, with neither a win nor a loss reported for the dungeon.
  EXPECT_EQ(Battle().LevelArgs, 3);
  EXPECT_TRUE(shell->results.empty());
}

TEST_F(FlowTest, ALevelSwitchCancelsTheAreaThatWasAboutToStart) {
  // Each entry leaves the won area in another way. The crossing waits for its callback, so that
  // entry calls `finishCross` itself.
  const std::function<void()> switches[] = {
      [] { Battle().ChallengeDungeons(DungeonsType::Coins, 10, 1); },
      [] { Battle().ImmediateSetLevel(5, 1); },
      [] { Battle().ResumeTheLevel(); },
      [&] { Battle().ImmediateCross(31), shell->finishCross(); },
  };
  for (const auto& levelSwitch : switches) {
    StartAfresh();
    Squad(1);
    Battle().StartGame(10);
    Ref<Zombie>(Spawner().SurvivalZombies().at(0))->Dead();
    // The boss is dead and the next area is pending, which is the moment to switch.
    ASSERT_EQ(Battle().GameState, GameState::Win);

    int areas = 0;
    // Subscribed after the win, so just the starts that follow are counted.
    GameManager::OnAreaStart().Subscribe(Battle(), [&](int) { ++areas; });
    levelSwitch();
    RunFor(6);
    // A second start would be the pending area, begun on top of the one switched to.
    EXPECT_EQ(areas, 1);
    EXPECT_EQ(Soldiers().size(), 6u);
    EXPECT_EQ(shell->results[ShowType::Lose], 0);
  }
}

TEST_F(FlowTest, TheCamerasComeBackWhenABossIsRemovedInItsEntrance) {
  Battle().StartGame(10);
  RunFor(1);
  // Both cameras must be off here, or the check after the reset would prove nothing.
  EXPECT_FALSE(shell->uiCameraOn || Camera::Main());
  Battle().ResetTheArea();
  EXPECT_TRUE(shell->uiCameraOn && Camera::Main());
}

// One of the things that the screens can do to a running battle.
void Meddle(const HeroPtr& hero) {
  GameManager& battle = *GameManager::Ins();
  TeamService& team = Services::Team();
  // The upper bound is left out, so this draws 1 to 4. The levels below likewise come out as 8 to
  // 11 or 308 to 311, on both sides of a multiple of ten.
  const auto skill = static_cast<SkillType>(Random::Range(1, 5));
  const std::function<void()> deeds[] = {
      [&] { battle.ChallengeDungeons(DungeonsType::Coins, Random::Range(0, 2) * 300, Random::Range(8, 12)); },
      [&] { battle.ResumeTheLevel(); },
      [&] { battle.ImmediateSetLevel(Random::Range(0, 2) * 300 + Random::Range(8, 12), 1); },
      [&] { SkillManager::Ins()->UseSkill(Services::Skill().GetSkillInfo(skill).Data); },
      [&] { SkillManager::Ins()->ClearScreenZombies(); },
      [&] { BarrierManager::Ins()->InitBarrier(Random::Range(0, 3)); },
      [&] { team.DeployTeam(Random::Range(0, 2)); },
      [&] { team.LoadTeam(); },
      [&] { hero->RemoveTeam(); },
      [&] { hero->Upgrade(); },
      [&] {
        TeamPlaceInfo& place = *team.AllPlace().at(Random::Range(0, 12));
        if (hero->AtTeam() || place.HaveHero()) return;
        place.Unlock();
        hero->SetTeam(place, false);
      },
  };
  deeds[Random::Range(0, static_cast<int>(std::size(deeds)))]();
}

TEST_F(FlowTest, NoMeddlingLeavesTheBattleStuck) {
  options.virtualFrameRate = 10;
  StartAfresh();
  std::vector<HeroPtr> heroes = Squad(20);
  // Heroes 1007 to 1010 join the squad's 1001 to 1006 and take places 6 to 9.
  for (int id = 1007; id <= 1010; ++id) heroes.push_back(Place(AddHero(id, 20, 1, id + 9000), id - 1001));
  Battle().StartGame(9);
  for (int deed = 0; deed < 150; ++deed) {
    Meddle(Random::Pick(heroes));
    // One pause in four may last up to 15 seconds; the others are short, so that deeds also land
    // in the middle of each other's effects.
    RunFor(Random::Range(0, 4) == 0 ? Random::Range(0.0f, 15.0f) : Random::Value());
    ASSERT_LE(Soldiers().size(), 6u);
    // Heroes marked as fighting and soldiers on the field must agree after each deed, whatever was
    // interrupted.
    ASSERT_EQ(std::ranges::count_if(heroes, &HeroInfo::IsFight), std::ssize(Soldiers()));
  }

  // Thunder alone must be enough to move on from wherever that has ended.
  for (const HeroPtr& hero : heroes) hero->RemoveTeam();
  // The first place of the team now active: with team 1 that is TeamPlaceCount itself.
  Place(heroes[0], Services::Team().CurrentActiveTeam * TeamService::TeamPlaceCount);
  // The sum grows whether the meddling has ended in a level or in a dungeon.
  const auto progress = [] {
    return Services::Common().ChallengeLevel() + Services::Dungeons().GetDungeonTypeFloor(DungeonsType::Coins);
  };
  const int goal = progress() + 3;
  // At most 60 rounds of 3 seconds, so a stuck battle fails instead of running on.
  for (int round = 0; round < 60 && progress() < goal; ++round) {
    Services::Team().LoadTeam();
    SkillManager::Ins()->ClearScreenZombies();
    RunFor(3);
  }
  EXPECT_GE(progress(), goal);
}

TEST_F(FlowTest, ABattleReplaysBySeedAndHardlyDependsOnTheFrameRate) {
  const auto play = [&](double frameRate, float speed) {
    options.virtualFrameRate = frameRate;
    StartAfresh();
    Time::SetScale(speed);
    Squad(3);
    Battle().StartGame(11);
    // Double speed runs half as long, so both cover the same 120 seconds of battle.
    RunFor(120 / speed);
    // The next random number differs if a run has drawn more or fewer of them, even when the drops
    // agree.
    return std::pair(shell->coinDrops, Random::Value());
  };
  const auto coarse = play(20, 2);
  const auto smooth = play(60, 1);
  // The same settings must repeat exactly; another frame rate need only come within a tenth.
  EXPECT_EQ(play(20, 2), coarse);
  EXPECT_GT(smooth.first, 50);
  EXPECT_NEAR(coarse.first, smooth.first, smooth.first * 0.1);
}

}  // namespace
}  // namespace barricade
