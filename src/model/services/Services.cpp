#include "model/services/Services.h"

#include "core/resources/StartTrial.h"
#include "core/util/Singleton.h"
#include "engine/base/Engine.h"
#include "engine/storage/Preferences.h"
#include "model/economy/CommonService.h"
#include "model/economy/DoubleAttackService.h"
#include "model/economy/LevelBoxService.h"
#include "model/economy/LevelService.h"
#include "model/economy/NewbieGiftService.h"
#include "model/economy/OnlineBoxService.h"
#include "model/economy/SignService.h"
#include "model/heroes/HeroService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ParkService.h"
#include "model/heroes/ShopService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/AchievementService.h"
#include "model/progress/DungeonsService.h"
#include "model/progress/PassportService.h"
#include "model/progress/PlotService.h"
#include "model/progress/TaskService.h"
#include "model/services/AdService.h"
#include "model/services/BeforeSave.h"
#include "model/services/Loading.h"
#include "model/services/MiscConfig.h"
#include "model/services/TodayService.h"
#include "model/services/Utils.h"
#include "model/tables/GameService.h"
#include "model/tables/TableLinks.h"
#include "model/upgrades/EquipService.h"
#include "model/upgrades/ResearchService.h"
#include "model/upgrades/SkillService.h"

namespace barricade {
namespace {

struct Registry {
  std::vector<std::unique_ptr<IOnlyLoadService>> all;
  // Those that are saved. It stays empty until all have loaded.
  std::vector<IService*> ServiceList;
  Event<bool> applicationPause;
  bool saveDue = false;
  // The start on trial that read them, or 0.
  int64_t trial = 0;
  // Services that played in this run were saved and read again.
  bool readAgainInRun = false;
};

// Services dropped in this frame, freed at its end, since handlers of the frame may still hold them.
struct Forgotten : Tracked {
  std::vector<std::unique_ptr<IOnlyLoadService>> services;
  bool freeing = false;
};

template <class T>
T& Slot() {
  const Ref<T>& service = InstanceSlot<T>();
  if (!service) throw std::logic_error("A game service was used before it was loaded");
  return *service;
}

// The slot is filled first, since the records of a service reach it through there while it loads.
template <class T>
void AddService() {
  auto service = std::make_unique<T>();
  InstanceSlot<T>() = *service;
  T& loading = *service;
  Global<Registry>().all.emplace_back(std::move(service));
  if constexpr (std::derived_from<T, IService>) {
    LoadSaved([&] { loading.Load(); }, [&] { loading.Save(); });
  } else {
    loading.Load();
  }
}

template <class... T>
void LoadInOrder() {
  try {
    MiscConfig::Load();
    (AddService<T>(), ...);
    GameTableLinks().Check();
  } catch (...) {
    Global<Registry>().all.clear();
    throw;
  }
}

void StartAll() {
  Registry& registry = Global<Registry>();
  for (const auto& service : registry.all) {
    if (auto* saved = dynamic_cast<IService*>(service.get())) registry.ServiceList.push_back(saved);
  }
  for (const auto& service : registry.all) service->Start();
}

// What is on its way is credited first, then every service writes its rows. A save asked for during the pass, as a
// reward credited on its way asks, is answered by it.
void SaveAll() {
  Registry& registry = Global<Registry>();
  if (registry.ServiceList.empty()) return;
  const Utils::SavePass pass;
  BeforeSave().Raise();
  for (IService* service : registry.ServiceList) service->Save();
  registry.saveDue = false;
}

// What a start on trial did must not outlive it if it fails; a save asked for meanwhile waits for its end.
void SaveServices() {
  if (!Global<StartTrial>().IsOnTrial()) SaveAll();
}

// Hears of pause and quit on the registry's behalf. Both save before anything else hears of them, and the engine then
// commits the writes to the file.
class ServicesHost : public Component {
 protected:
  void OnCreate() override {
    Global<Preferences>().BeforeCommit.Subscribe(this, [] {
      if (Global<Registry>().saveDue) SaveServices();
    });
  }

  void OnAppPause(bool paused) override {
    if (paused) SaveServices();
    Services::ApplicationPause().Raise(paused);
  }

  void OnAppQuit() override { SaveServices(); }
};

}  // namespace

void Services::LoadServices() {
  AutoInstance<ServicesHost>("Services[auto]");
  if (IsLoaded()) return;
  const StartTrial& trial = Global<StartTrial>();
  Global<Registry>().trial = trial.IsOnTrial() ? trial.TrialNumber() : 0;
  LoadInOrder<AdService, TodayService, CommonService, TaskService, PassportService, AchievementService, ShopService,
              LevelService, SignService, DoubleAttackService, ResearchService, EquipService, SkillService, GameService,
              HeroService, PackageService, TeamService, ParkService, OnlineBoxService, barricade::LevelBoxService,
              barricade::NewbieGiftService, DungeonsService, PlotService>();
  StartAll();
}

bool Services::IsLoaded() { return !Global<Registry>().ServiceList.empty(); }

bool Services::ForgetUnlessReadForThisStart() {
  Registry& registry = Global<Registry>();
  const StartTrial& trial = Global<StartTrial>();
  if (registry.all.empty()) return false;
  const bool readByFailedTrial = registry.trial != 0 && !trial.HasStood(registry.trial);
  if (!readByFailedTrial && !trial.IsOnTrial()) return false;
  if (readByFailedTrial) {
    Log::Warning("The game is read again from the save, since the start on trial that read it did not stand");
  } else {
    // Read on files that stood, so what was played on them is kept.
    SaveAll();
    registry.readAgainInRun = true;
    Log::Info("The game is saved and read again, so that the start on trial reads the files it tries");
  }
  Forgotten& forgotten = Global<Forgotten>();
  std::ranges::move(registry.all, std::back_inserter(forgotten.services));
  registry.all.clear();
  registry.ServiceList.clear();
  registry.saveDue = false;
  registry.trial = 0;
  if (!std::exchange(forgotten.freeing, true)) {
    Engine::Current().On(Phase::Commit).Subscribe(forgotten, [&forgotten] { forgotten.services.clear(); });
  }
  return true;
}

bool Services::WereReadAgainInRun() { return Global<Registry>().readAgainInRun; }

bool Services::IsSaveDue() { return Global<Registry>().saveDue; }

void Services::SaveWithFrame() { Global<Registry>().saveDue = true; }

Event<bool>& Services::ApplicationPause() { return Global<Registry>().applicationPause; }

AdService& Services::Ad() { return Slot<AdService>(); }
TodayService& Services::Today() { return Slot<TodayService>(); }
CommonService& Services::Common() { return Slot<CommonService>(); }
TaskService& Services::Task() { return Slot<TaskService>(); }
PassportService& Services::Passport() { return Slot<PassportService>(); }
AchievementService& Services::Achievement() { return Slot<AchievementService>(); }
ShopService& Services::Shop() { return Slot<ShopService>(); }
LevelService& Services::Level() { return Slot<LevelService>(); }
SignService& Services::Sign() { return Slot<SignService>(); }
DoubleAttackService& Services::DoubleAttack() { return Slot<DoubleAttackService>(); }
ResearchService& Services::Research() { return Slot<ResearchService>(); }
EquipService& Services::Equip() { return Slot<EquipService>(); }
SkillService& Services::Skill() { return Slot<SkillService>(); }
GameService& Services::Game() { return Slot<GameService>(); }
HeroService& Services::Hero() { return Slot<HeroService>(); }
PackageService& Services::Package() { return Slot<PackageService>(); }
TeamService& Services::Team() { return Slot<TeamService>(); }
ParkService& Services::Park() { return Slot<ParkService>(); }
OnlineBoxService& Services::OnlineBox() { return Slot<OnlineBoxService>(); }
LevelBoxService& Services::LevelBoxService() { return Slot<barricade::LevelBoxService>(); }
NewbieGiftService& Services::NewbieGiftService() { return Slot<barricade::NewbieGiftService>(); }
DungeonsService& Services::Dungeons() { return Slot<DungeonsService>(); }
PlotService& Services::Plot() { return Slot<PlotService>(); }

}  // namespace barricade
