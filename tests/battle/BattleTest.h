// The fixture of battle tests: the real model and the real scene "Game", under a shell that only takes notes.
#pragma once

#include "battle/BattleModelPorts.h"
#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/units/Solider.h"
#include "battle/units/SoliderManager.h"
#include "battle/units/Zombie.h"
#include "engine/render/Camera.h"
#include "model/ModelTest.h"

namespace barricade {

// Answers the battle with fixed values and counts what it is told. `root` must be set, with a
// camera and a "Hud" below it, before the battle asks for either.
class NotingShell : public BattlePorts {
 public:
  Camera& UiCamera() override { return *root->GetInChildren<Camera>(); }
  SceneObject& Hud() override { return *root->Find("Hud"); }
  void EnableUICamera(bool enable) override { uiCameraOn = enable; }
  void ShowResult(ShowType type) override { ++results[type]; }
  void ShowDeadTip(bool isShow) override { deadTip = isShow; }
  void AddCoinByTween(const BigInt& amount, Vec3, bool) override {
    // Counts the calls, not the amount. The coins are credited at once, since no tween runs here.
    ++coinDrops;
    Services::Common().ChangeCoin(amount);
  }
  void PlaySfx(const std::string& clipPath) override { sounds.insert(clipPath); }
  float SfxVolume() override { return 1; }
  bool InGuide(GuideType) override { return false; }
  void ClickShoot() override {}
  bool IsDungeonsDialogShown() override { return true; }
  void SetDropsInfo(DungeonsType, int floor) override { shownFloor = floor; }
  void DungeonFailTween() override {}
  void QuitDungeon() override { GameManager::Ins()->DungeonTimeEndOrQuit(); }
  // The callback is kept, not called: a test decides when the crossing ends by calling
  // `finishCross`.
  void ShowCrossAward(int, int, std::function<void()> onDone) override { finishCross = std::move(onDone); }

  Ref<SceneObject> root;
  std::map<ShowType, int> results;
  std::set<std::string> sounds;
  std::function<void()> finishCross;
  bool uiCameraOn = true;
  bool deadTip = false;
  int coinDrops = 0;
  int shownFloor = 0;
};

class BattleTest : public ModelTest {
 protected:
  // The model must be up before the scene that plays on it is loaded.
  void SetUp() override {
    ModelTest::SetUp();
    LoadBattle();
  }

  std::shared_ptr<RecordingPorts> MakePorts() override { return std::make_shared<WithBattle<RecordingPorts>>(); }

  void LoadBattle() {
    shell = std::make_shared<NotingShell>();
    shell->root = Build(R"(<Object layer="UI">
      <Object position="0 0 -10"><Camera orthographic="true" layers="5" clear="Depth" depth="1"/></Object>
      <Object name="Hud"><Canvas/></Object>
    </Object>)");
    // Loading the scene would otherwise take the camera and the Hud away with the old one.
    shell->root->KeepAcrossScenes();
    // Installed before the scene loads, so that its objects find this shell from their first
    // moment.
    BattlePorts::Install(shell);
    World::Current().LoadScene("Game");
    Step();
  }

  // A new player in a new battle, under the present `options`.
  void StartAfresh() {
    // Each player gets a folder of its own, so nothing saved by the one before is read. LoadBattle
    // then makes a new shell, whose notes start at zero.
    options.dataDir = folder.Path() / std::to_string(++players_);
    RestartAfterKill();
    StartModel();
    LoadBattle();
  }

  // Six heroes, whose skills count up from `firstSkill`.
  static std::vector<HeroPtr> Squad(int level, int firstSkill = 10001) {
    std::vector<HeroPtr> heroes;
    for (int i = 0; i < 6; ++i) {
      // Wraps after 10010: starting at 10007, the six get 10007 to 10010, then 10001 and 10002.
      // The hero's id is the skill less 9000, so 10007 belongs to hero 1007.
      const int skill = 10001 + (firstSkill - 10001 + i) % 10;
      heroes.push_back(Place(AddHero(skill - 9000, level, 1, skill), i));
    }
    return heroes;
  }

  static GameManager& Battle() { return *GameManager::Ins(); }
  static ZombieSpawnManager& Spawner() { return *ZombieSpawnManager::Ins(); }
  static const std::vector<Ref<Solider>>& Soldiers() { return SoliderManager::Ins()->GetAllSoliderInArea(); }

  Ref<Zombie> FirstInSight() {
    EXPECT_TRUE(RunUntil([] { return !Spawner().GetAllCanShootZombie().empty(); }, 20));
    // If none has come in time, `at` throws and ends the test here.
    return Spawner().GetAllCanShootZombie().at(0);
  }

  // Replaced by each LoadBattle, so a pointer taken earlier shows the notes of an older battle.
  std::shared_ptr<NotingShell> shell;

 private:
  int players_ = 0;
};

}  // namespace barricade
