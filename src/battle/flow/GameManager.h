// The battle's controller: starts areas, takes victories and defeats, and carries out the jumps between levels.
#pragma once

#include "core/util/Singleton.h"
#include "model/Types.h"

namespace barricade {

NAMED_ENUM(GameState, Wait = 0, Play = 1, LevelSwitch = 2, Win = 3, Lose = 4);
NAMED_ENUM(GameMode, Level = 0, Dungeons = 1);

// An area is up to ten levels on one battlefield. The spawner moves from level to level within it.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int LevelsPerArea = 10;

  static bool IsBossLevel(int level) { return level % LevelsPerArea == 0; }

  // Each carries a level.
  static Event<int>& OnAreaStart();
  static Event<int>& OnAreaClear();
  static Event<int>& OnAreaFail();

  void StartGame(int jumpToLevel);
  void InitLevel(int level);
  // One level or dungeon floor is passed.
  void UpgradeLevel();
  // The squad is empty.
  void GameFailed();
  // A soldier has come onto the field, which takes up a lost battle again.
  void ChangeLevelStateToPlay();

  // Each of these leaves whatever is running, an area that is about to start included.
  void ChallengeDungeons(DungeonsType type, int troopLevel, int floor);
  void DungeonTimeEndOrQuit() { ResumeTheLevel(); }
  void ImmediateCross(int finalLevel);
  void ImmediateSetLevel(int level, float time);
  void ResumeTheLevel();

  void ResetTheArea();

  barricade::GameState GameState = GameState::Wait;
  barricade::GameMode GameMode = GameMode::Level;
  // The level being fought: the challenge level, or a dungeon's troop level plus its floor.
  int LevelArgs = 0;

 private:
  void OnCreate() override;

  void InitDungeons(int level);
  void BeginLevelSwitch();
  void ScheduleNextArea(float seconds);
  void PrepareToNextArea();

  void OnAreaZombieClear() { AreaClear(); }
  void AreaClear();
  void CheckGameVictory();
  void LevelVictory();
  void DungeonsVictory();
  void UpgradeDungeonLevel();
  void LevelFailed();
  void DungeonsFailed();

  int _dungeonFloor = 0;
  DungeonsType _dungeonsType = DungeonsType::Coins;
  bool clearedWhileLost_ = false;
};

// A manager that follows the areas. They hear of an area in the order in which they were created.
template <class T>
class GameEvents : public Singleton<T> {
 protected:
  void OnCreate() override {
    Singleton<T>::OnCreate();
    GameManager::OnAreaStart().Subscribe(this, &GameEvents::OnAreaStart);
    GameManager::OnAreaClear().Subscribe(this, &GameEvents::OnAreaClear);
    GameManager::OnAreaFail().Subscribe(this, &GameEvents::OnAreaFail);
  }

  virtual void OnAreaStart(int /*level*/) {}
  virtual void OnAreaClear(int /*level*/) {}
  virtual void OnAreaFail(int /*level*/) {}
};

}  // namespace barricade
