// The whole game at its busiest: a full squad under the main board, undrawn, and drawn against a crowd.
#include "Bench.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/units/Zombie.h"
#include "drive/Driver.h"
#include "drive/FrameTiming.h"
#include "drive/Hands.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/base/Random.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "model/tables/GameService.h"

namespace barricade {
namespace {

constexpr int CrowdSize = 60;

// Keeps that many harmless monsters in view, replacing those that the squad kills.
class Crowd : public Tracked {
 public:
  // Starts from an empty field and then tops up whenever the input phase runs, so kills are made
  // good while the measurement goes on.
  explicit Crowd(size_t size) : size_(size) {
    spawner_.ForceClearZombies();
    Engine::Current().On(Phase::Input).Subscribe(this, [this] { TopUp(); });
  }

 private:
  void TopUp() {
    const ZombieSpawnManager::Zombies& zombies = spawner_.SurvivalZombies();
    // Taken before spawning: `zombies` refers to the spawner's live list, and whatever lies beyond
    // this count afterwards is new. With 57 of 60 left, the three from index 57 on are sent in.
    const size_t known = zombies.size();
    while (zombies.size() < size_) spawner_.CheckSpawnSoliderOrBoss();
    // Stops the spawner's routines, then trims from the back whatever the spawning added beyond
    // the wanted size.
    spawner_.StopAllRoutines();
    while (zombies.size() > size_) Remove(*zombies.back());
    for (const Ref<Zombie>& zombie : std::span(zombies).subspan(known)) SendIn(*zombie);
  }

  // TopUp trims until the list is short enough, so this has to take the zombie off the spawner's
  // list as well as hand its object back to the pool.
  void Remove(Zombie& zombie) {
    spawner_.ZombieDead(zombie);
    PoolManager::Ins()->Despawn(zombie.Object());
  }

  static void SendIn(Zombie& zombie) {
    const int level = GameManager::Ins()->LevelArgs;
    // A copy, so that taking away the attack leaves the game's table alone. Every newcomer is of
    // the level's first enemy kind, which keeps the load even.
    EnemyData data = Services::Game().GetEnemyData(Services::Game().GetLevelData(level).EnemyIds.front(), level);
    // A squad that loses nobody keeps fighting at full strength to the end of the measurement.
    data.Attack = 0;
    zombie.Init(data);
    zombie.Object().SetPosition({Random::Range(-12.0f, 1.0f), 0, Random::Range(-4, 5)});
  }

  size_t size_;
  ZombieSpawnManager& spawner_ = *ZombieSpawnManager::Ins();
};

// The sample player with every place taken. The game is left just restarted, with nothing used yet.
void FillSquad(Driver& driver) {
  BecomeSamplePlayer(driver);
  TeamPlaceInfo& last = *Services::Team().GetPlacesByTeam(Services::Team().CurrentActiveTeam).back();
  // The hero below is put in this place, so it is opened first.
  last.Unlock();
  Services::Package().AddHeroByRandom(HeroRoles[0], DrawCardType::SSR)->SetTeam(last, true);
  driver.Restart();
}

// As in the window, the loading board is drawn too.
void LoadDrawn(Driver& driver) {
  // Its figures are never read; it only has to live until the board is clear.
  const FrameRecorder loading(driver.Renderer());
  AwaitClearBoard();
}

// Two seconds apart, so the effects of one skill have time to play while frames are recorded: six
// seconds in all.
void UseEverySkill() {
  constexpr int Unlocked = 3;
  for (int skill = 0; skill < Unlocked; ++skill) {
    hands::TapButton("SkillButton.OpenClick", skill);
    hands::Wait(2);
  }
}

// Each dialog gets 0.6 seconds to open and as long to close, so the five take six seconds. Escape
// must close one before the next button is tapped.
void OpenEveryTab() {
  for (const char* tab : {"Team", "Package", "Research", "Equip", "Explore"}) {
    hands::TapButton(fmt::format("MainBoard.On{}Click", tab));
    hands::Wait(0.6);
    hands::PressKey(Key::Escape);
    hands::Wait(0.6);
  }
}

// Makes its own crowd, whose constructor clears the field, so the result does not depend on the
// zombies of an earlier measurement. The recorder starts after the crowd and goes before it.
double MedianFrameWith(Driver& driver, int zombies) {
  const Crowd crowd(zombies);
  const FrameRecorder frames(driver.Renderer());
  hands::Wait(4);
  return frames.Percentile(50);
}

}  // namespace

BENCHMARK(undrawn) {
  constexpr double Seconds = 600;
  Driver driver({.engine = bench.FreshEngine()});
  FillSquad(driver);
  AwaitClearBoard();
  // This is the game's time, not the clock's: to be 100 times as fast, the 600 seconds must pass
  // within 6 real ones. No FrameRecorder is made here.
  const double milliseconds = Bench::Milliseconds([] { hands::Wait(Seconds); });
  bench.ReportAtLeast("ten minutes of a full squad's battle, beside real time", Seconds * 1000 / milliseconds, "times",
                      100);
}

BENCHMARK(battle) {
  Driver driver({.engine = bench.FreshEngine()});
  FillSquad(driver);
  LoadDrawn(driver);
  {
    // The block ends this crowd before the next is made. Two at once would pull the one spawner
    // towards different sizes.
    const Crowd crowd(CrowdSize);
    const FrameRecorder frames(driver.Renderer());
    hands::Wait(4);
    UseEverySkill();
    OpenEveryTab();
    const double median = frames.Percentile(50);
    bench.ReportAtMost("60 zombies at 540x960, with skills and dialogs: median frame", median, "ms", 16);
    bench.ReportAtMost("mean frame", frames.MeanFrame(), "ms", 16);
    bench.Report("of which logic", frames.MeanLogic(), "ms");
    // Relative to the median, so it judges how even the frames are and not how fast the machine
    // is.
    bench.ReportAtMost("99th percentile beside the median", frames.Percentile(99) / median, "times", 2);
    bench.Report("longest frame", frames.Percentile(100), "ms");
    bench.ReportAtMost("most draw calls", frames.MostDrawCalls(), "calls", 100);
  }
  // Measured again without skills and dialogs, so that both sides of the ratio differ in the
  // number of zombies alone.
  const double few = MedianFrameWith(driver, CrowdSize);
  // Cost in step with the number would give about 4, while comparing every zombie with every other
  // would tend towards 16. If 60 take 2 ms, 240 may take 9.
  bench.ReportAtMost("cost of four times the zombies", MedianFrameWith(driver, 4 * CrowdSize) / few, "times", 4.5);
}

}  // namespace barricade
