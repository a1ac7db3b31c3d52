/*
 * Fills the battlefield and decides when a level or an area is done. Each area start leads to
 * CheckSpawnSoliderOrBoss, which begins a timed wave or puts out the boss. Zombies enter the
 * survivor list on spawning and the shootable list when they report through ZombieCanShoot;
 * ZombieDead takes them out of both. A death then either clears the area, moves on to the next
 * level through GameManager, or changes nothing more.
 */
#include "battle/flow/ZombieSpawnManager.h"

#include "battle/Ports.h"
#include "battle/stage/PoolManager.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"
#include "battle/units/Zombie.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "model/services/Services.h"
#include "model/tables/GameService.h"

namespace barricade {
namespace {

constexpr int OuterLane = 4;
constexpr float BatchInterval = 3;
constexpr float MonsterScale = 1.2f;
// The tutorial's opening battle shows off with the waves of this level.
constexpr int GuideWaveLevel = 201;
constexpr int TapTargetChoice = 3;
constexpr float BlastRadius = 2.5f;

struct SpawnerEvents {
  Event<> clear;
  Event<int> inView;
};

// Asks the guide through the ports, so it throws while none are installed.
bool InOpeningBattle() {
  BattlePorts& ports = BattlePorts::Get();
  return ports.InGuide(GuideType::AllHeroFight) || ports.InGuide(GuideType::ClickSkill);
}

}  // namespace

REGISTER_COMPONENT(ZombieSpawnManager);

Event<>& ZombieSpawnManager::ZombiesClear() { return Global<SpawnerEvents>().clear; }
Event<int>& ZombieSpawnManager::ZombiesInView() { return Global<SpawnerEvents>().inView; }

void ZombieSpawnManager::OnAreaStart(int areaLevel) {
  level = areaLevel;
  _curSceneView = SceneViewManager::Ins()->CurSceneView;
  CheckSpawnSoliderOrBoss();
}

void ZombieSpawnManager::CheckSpawnSoliderOrBoss() {
  // Read afresh because ZombieDead comes here straight after UpgradeLevel has raised LevelArgs,
  // with no area start in between.
  level = GameManager::Ins()->LevelArgs;
  if (GameManager::IsBossLevel(level)) {
    SpawnBoss();
  } else {
    StartRoutine(SpawnEnemy());
  }
}

// Sends one monster per lane, nine to a batch, with three seconds between batches. A wave of 20
// comes as 9, 9 and 2. The count is tested after each spawn, so even a count of zero yields one
// monster. isLevelSpawning stays true until the last one is out, which keeps early kills from
// ending the level.
Routine ZombieSpawnManager::SpawnEnemy() {
  const int waveLevel = InOpeningBattle() ? GuideWaveLevel : level;
  const LevelData wave = Services::Game().GetLevelData(waveLevel);
  isLevelSpawning = true;
  for (int remaining = wave.Count;; co_await Seconds(BatchInterval)) {
    for (int lane = -OuterLane; lane <= OuterLane; ++lane) {
      const int id = Random::Pick(wave.EnemyIds);
      Zombie& zombie = SpawnZombie(PrefabsPath::GetZombieMonster(id), Vec3(Random::Range(-1.0f, 3.0f), 0, lane));
      zombie.Object().SetLocalScale(Vec3(MonsterScale));
      zombie.Init(Services::Game().GetEnemyData(id, waveLevel));
      ++survivalZombieCount;
      if (--remaining <= 0) {
        isLevelSpawning = false;
        co_return;
      }
    }
  }
}

void ZombieSpawnManager::SpawnBoss() {
  isBossGenerated = true;
  // The upper end of an integer Range is excluded, hence the + 1 to let the last boss be drawn.
  const int id = Random::Range(GameService::FirstBoss, GameService::LastBoss + 1);
  SpawnZombie(PrefabsPath::GetZombieBoss(id), Vec3(0)).Init(Services::Game().GetEnemyData(id, level));
}

// Lists the zombie before it has any data, so the caller must call Init on the result. The
// reference is to the zombie and not to the list entry, so it outlasts growth of the list.
Zombie& ZombieSpawnManager::SpawnZombie(const std::string& path, Vec3 offset) {
  const Vec3 position = _curSceneView->zombieSpawnPos->Position() + offset;
  return *_survivalZombies.emplace_back(PoolManager::Take(path, position, FromEuler({0, 90, 0})).Get<Zombie>());
}

// Ignores a zombie that is no longer listed as living or that has reported before, so the
// shootable list stays a part of the survivors without duplicates, in order of entry.
void ZombieSpawnManager::ZombieCanShoot(Zombie& zombie) {
  const auto lists = [&](const Zombies& zombies) { return std::ranges::count(zombies, &zombie, &Ref<Zombie>::Get); };
  if (!lists(_survivalZombies) || lists(_canShootZombies)) return;
  _canShootZombies.emplace_back(zombie);
  ZombiesInView().Raise(static_cast<int>(_canShootZombies.size()));
}

void ZombieSpawnManager::ZombieDead(Zombie& zombie) {
  // A second report of the same death, or one after a reset, finds nothing to erase and ends here.
  if (std::erase(_survivalZombies, &zombie) == 0) return;
  std::erase(_canShootZombies, &zombie);
  ZombiesInView().Raise(static_cast<int>(_canShootZombies.size()));
  --survivalZombieCount;
  // After a clear, the handlers of ZombiesClear have already reset the flags and the count, so
  // only the true result keeps the level from being passed a second time. Otherwise the wave must
  // be fully out and the boss not yet: with 9 monsters left nothing happens, with 8 the next level
  // starts and those 8 carry over into it.
  if (CheckZombieClear() || isLevelSpawning || isBossGenerated || survivalZombieCount > ToNextLevel) return;
  GameManager::Ins()->UpgradeLevel();
  CheckSpawnSoliderOrBoss();
}

// The survivor list decides here and not the count, since leftover monsters of earlier levels must
// die as well as the boss.
bool ZombieSpawnManager::CheckZombieClear() {
  if (isLevelSpawning || !isBossGenerated || !_survivalZombies.empty()) return false;
  ZombiesClear().Raise();
  return true;
}

// The routine is stopped first, or it would go on adding monsters to the emptied field. The loop
// runs over a copy, so a death that changes the list cannot upset it.
void ZombieSpawnManager::ForceClearZombies() {
  StopAllRoutines();
  for (const Ref<Zombie>& zombie : Zombies(_survivalZombies)) zombie->ForceDead(false);
  ResetData();
}

// Clears the data only: zombies still on the field are not removed, and ZombiesInView is not
// raised.
void ZombieSpawnManager::ResetData() {
  survivalZombieCount = 0;
  isLevelSpawning = false;
  isBossGenerated = false;
  _survivalZombies.clear();
  _canShootZombies.clear();
}

// Draws an index below the smaller of the list's size and three: with two zombies it is 0 or 1,
// with ten it is 0 to 2.
Ref<Zombie> ZombieSpawnManager::GetCanShootZombie() const {
  if (_canShootZombies.empty()) return nullptr;
  return _canShootZombies[Random::Range(0, std::min(static_cast<int>(_canShootZombies.size()), TapTargetChoice))];
}

Ref<Zombie> ZombieSpawnManager::GetNearZombieToShoot(Vec3 pos) const {
  return NearestLiving(_canShootZombies, pos, 9999);
}

// Returns a list of its own, so the caller may hurt the zombies in it while deaths shorten the
// shootable list. A distance of exactly 2.5 still counts.
ZombieSpawnManager::Zombies ZombieSpawnManager::GetZombiesFromCanShootByPos(Vec3 pos) const {
  Zombies caught;
  std::ranges::copy_if(_canShootZombies, std::back_inserter(caught),
                       [&](const Ref<Zombie>& zombie) { return zombie->DistanceTo(pos) <= BlastRadius; });
  return caught;
}

// Does nothing until the first area has started, as the view is taken only then.
void ZombieSpawnManager::ActiveViewCamera(bool active) {
  if (_curSceneView) _curSceneView->viewCamera->Object().SetActive(active);
}

}  // namespace barricade
