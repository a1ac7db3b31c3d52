// Spawns the waves and bosses, keeps track of the living zombies, and picks targets among them.
#pragma once

#include <vector>

#include "battle/flow/GameManager.h"

namespace barricade {

class SceneView;
class Zombie;

class ZombieSpawnManager : public GameEvents<ZombieSpawnManager> {
 public:
  using Zombies = std::vector<Ref<Zombie>>;

  // The next level starts once no more than this many monsters are left.
  static constexpr int ToNextLevel = 8;

  // The boss and all that came before it are dead.
  static Event<>& ZombiesClear();
  // The new number of zombies that can be shot.
  static Event<int>& ZombiesInView();

  // Starts the wave, or the boss, of the level being fought.
  void CheckSpawnSoliderOrBoss();
  // Stops the spawning and removes every zombie, with no reward and no report.
  void ForceClearZombies();

  void ZombieCanShoot(Zombie& zombie);
  void ZombieDead(Zombie& zombie);

  // Those that have entered the fire area, the earliest first. Copy the list before hurting them.
  const Zombies& GetAllCanShootZombie() const { return _canShootZombies; }
  // One of the earliest three, if any.
  Ref<Zombie> GetCanShootZombie() const;
  Ref<Zombie> GetNearZombieToShoot(Vec3 pos) const;
  // Those within a blast's reach.
  Zombies GetZombiesFromCanShootByPos(Vec3 pos) const;
  const Zombies& SurvivalZombies() const { return _survivalZombies; }

  void ActiveViewCamera(bool active);

 private:
  void OnAreaStart(int areaLevel) override;
  void OnAreaClear(int /*level*/) override { ResetData(); }

  Routine SpawnEnemy();
  void SpawnBoss();
  Zombie& SpawnZombie(const std::string& path, Vec3 offset);
  bool CheckZombieClear();
  void ResetData();

  Ref<SceneView> _curSceneView;
  Zombies _survivalZombies;
  Zombies _canShootZombies;
  // Monsters only: the boss is not counted in.
  int survivalZombieCount = 0;
  bool isLevelSpawning = false;
  bool isBossGenerated = false;
  int level = 0;
};

}  // namespace barricade
