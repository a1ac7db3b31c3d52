/*
 * Runs the battle as a state machine over areas. Starting an area raises OnAreaStart, which sets
 * the spawner going; the spawner reports back through ZombiesClear when the boss and the rest are
 * dead, and calls UpgradeLevel itself between the levels of an area. A victory advances LevelArgs
 * and plans the next start by a timer, which reads LevelArgs and GameMode only when it fires.
 * Jumps go through BeginLevelSwitch first, which drops that timer and blocks victory and defeat
 * until a new area starts.
 */
#include "battle/flow/GameManager.h"

#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/SceneView.h"
#include "battle/units/SoliderManager.h"
#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "model/economy/CommonService.h"
#include "model/progress/DungeonsService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"

namespace barricade {
namespace {

// Pauses, in scaled seconds.
constexpr float AfterLevelVictory = 5;
constexpr float AfterDungeonVictory = 4;
constexpr float AfterDungeonDefeat = 1;
constexpr float AfterCross = 1;

// Kept outside the manager, so that others can subscribe without an instance of it.
struct AreaEvents {
  Event<int> start, clear, fail;
};

}  // namespace

REGISTER_COMPONENT(GameManager);

Event<int>& GameManager::OnAreaStart() { return Global<AreaEvents>().start; }
Event<int>& GameManager::OnAreaClear() { return Global<AreaEvents>().clear; }
Event<int>& GameManager::OnAreaFail() { return Global<AreaEvents>().fail; }

void GameManager::OnCreate() {
  Singleton::OnCreate();
  ZombieSpawnManager::ZombiesClear().Subscribe(this, &GameManager::OnAreaZombieClear);
}

void GameManager::StartGame(int jumpToLevel) {
  CommonService& common = Services::Common();
  if (common.MaxLevel() < jumpToLevel) common.SetMaxLevel(jumpToLevel);
  common.SetChallengeLevel(jumpToLevel);
  InitLevel(jumpToLevel);
}

// The view, LevelArgs and GameMode must be set before the event, because the spawner takes the
// current view and reads LevelArgs while handling it. Listeners still see the previous GameState,
// as Play is set only afterwards.
void GameManager::InitLevel(int level) {
  LevelArgs = level;
  SceneViewManager::Ins()->SetViewByLevel(level);
  GameMode = GameMode::Level;
  OnAreaStart().Raise(level);
  GameState = GameState::Play;
  StatEvent::Level.Trigger({{"Start", std::to_string(level)}});
}

// Raises OnAreaClear first, so that listeners drop what they keep of the last area; the spawner
// empties its lists there.
void GameManager::InitDungeons(int level) {
  SceneViewManager::Ins()->SetViewByLevel(level);
  OnAreaClear().Raise(level);
  GameMode = GameMode::Dungeons;
  LevelArgs = level;
  OnAreaStart().Raise(level);
  GameState = GameState::Play;
}

void GameManager::ScheduleNextArea(float seconds) {
  Invoke([this] { PrepareToNextArea(); }, seconds);
}

void GameManager::PrepareToNextArea() { GameMode == GameMode::Level ? InitLevel(LevelArgs) : InitDungeons(LevelArgs); }

// Must come before ResetTheArea: outside Play, neither CheckGameVictory nor GameFailed acts, so
// removing the units cannot count as a result.
void GameManager::BeginLevelSwitch() {
  CancelInvokes();
  clearedWhileLost_ = false;
  GameState = GameState::LevelSwitch;
}

// The level fought is the sum of both numbers: troop level 30 and floor 2 give LevelArgs 32. The
// floor is also kept apart, since rewards go by type and floor.
void GameManager::ChallengeDungeons(DungeonsType type, int troopLevel, int floor) {
  BeginLevelSwitch();
  ResetTheArea();
  _dungeonFloor = floor;
  _dungeonsType = type;
  InitDungeons(troopLevel + floor);
}

// The battle stays in LevelSwitch until the award calls back. The callback checks its Ref, as the
// manager may be gone by then.
void GameManager::ImmediateCross(int finalLevel) {
  BeginLevelSwitch();
  BattlePorts::Get().ShowCrossAward(1, finalLevel, [self = Ref<GameManager>(this), finalLevel] {
    if (self) self->ImmediateSetLevel(finalLevel, AfterCross);
  });
}

// Sets the challenge level but, unlike StartGame, does not raise the maximum level.
void GameManager::ImmediateSetLevel(int level, float time) {
  BeginLevelSwitch();
  GameMode = GameMode::Level;
  Services::Common().SetChallengeLevel(level);
  LevelArgs = level;
  ResetTheArea();
  OnAreaClear().Raise(level);
  ScheduleNextArea(time);
}

// Takes the level from the saved challenge level, since dungeon floors have moved LevelArgs away
// from it.
void GameManager::ResumeTheLevel() {
  BeginLevelSwitch();
  ResetTheArea();
  InitLevel(Services::Common().ChallengeLevel());
}

void GameManager::ResetTheArea() {
  ZombieSpawnManager::Ins()->ForceClearZombies();
  SoliderManager::Ins()->ForceClearSolider();
}

// If the squad had already fallen, the state is Lose and CheckGameVictory returns at once. The
// flag remembers the clear until a soldier comes back.
void GameManager::AreaClear() {
  OnAreaClear().Raise(Services::Common().ChallengeLevel());
  clearedWhileLost_ = GameState == GameState::Lose;
  CheckGameVictory();
}

void GameManager::CheckGameVictory() {
  if (GameState != GameState::Play) return;
  GameState = GameState::Win;
  GameMode == GameMode::Level ? LevelVictory() : DungeonsVictory();
}

void GameManager::LevelVictory() {
  UpgradeLevel();
  ScheduleNextArea(AfterLevelVictory);
}

void GameManager::DungeonsVictory() {
  UpgradeDungeonLevel();
  ScheduleNextArea(AfterDungeonVictory);
}

// Reached from the spawner between levels and from LevelVictory after the boss. The banner goes by
// the level just passed, before the increment: 19 shows Pass, 20 shows Win, and the next area then
// starts at 21.
void GameManager::UpgradeLevel() {
  if (GameMode == GameMode::Dungeons) return UpgradeDungeonLevel();
  BattlePorts::Get().ShowResult(IsBossLevel(LevelArgs) ? ShowType::Win : ShowType::Pass);
  Services::Common().SetChallengeLevel(Services::Common().ChallengeLevel() + 1);
  Services::Task().AddProgress(TaskType::PassLevel);
  ++LevelArgs;
}

// The reward is for the floor just beaten and the drops shown are for the next: after floor 3, the
// reward is that of 3 and the display that of 4. LevelArgs rises along with the floor and so stays
// the troop level plus the floor.
void GameManager::UpgradeDungeonLevel() {
  DungeonsService::SendDungeonReword(_dungeonsType, _dungeonFloor);
  BattlePorts::Get().SetDropsInfo(_dungeonsType, ++_dungeonFloor);
  Services::Dungeons().UpDungeonTypeFloor(_dungeonsType);
  ++LevelArgs;
}

void GameManager::GameFailed() {
  if (GameState != GameState::Play) return;
  GameState = GameState::Lose;
  GameMode == GameMode::Level ? LevelFailed() : DungeonsFailed();
}

// While the guide is at HeroInit the state is already Lose, but no banner or tip appears.
void GameManager::LevelFailed() {
  BattlePorts& ports = BattlePorts::Get();
  if (ports.InGuide(GuideType::HeroInit)) return;
  ports.ShowResult(ShowType::Lose);
  ports.ShowDeadTip(true);
}

void GameManager::DungeonsFailed() {
  if (!BattlePorts::Get().IsDungeonsDialogShown()) return;
  BattlePorts::Get().DungeonFailTween();
  Invoke([] { BattlePorts::Get().QuitDungeon(); }, AfterDungeonDefeat);
}

// Play must be set before the late victory is taken, because CheckGameVictory accepts no other
// state. The exchange clears the flag, so one clear cannot be counted twice.
void GameManager::ChangeLevelStateToPlay() {
  GameState = GameState::Play;
  BattlePorts::Get().ShowDeadTip(false);
  // A team skill can finish the boss after the squad has fallen. Nothing would ever spawn again without the victory.
  if (std::exchange(clearedWhileLost_, false)) CheckGameVictory();
}

}  // namespace barricade
