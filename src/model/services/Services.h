// The registry of the game's services: makes them once, in a fixed order, and saves them on pause and quit.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"

namespace barricade {

class AchievementService;
class AdService;
class CommonService;
class DoubleAttackService;
class DungeonsService;
class EquipService;
class GameService;
class HeroService;
class LevelBoxService;
class LevelService;
class NewbieGiftService;
class OnlineBoxService;
class PackageService;
class ParkService;
class PassportService;
class PlotService;
class ResearchService;
class ShopService;
class SignService;
class SkillService;
class TaskService;
class TeamService;
class TodayService;

class Services {
 public:
  // Loads every service; a later call leaves them as they are. A missing or malformed table, or a save that cannot be
  // read, throws a `LoadError` that names it. Nothing is stored then, not on quit either, and the slots stay empty.
  static void LoadServices();
  static bool IsLoaded();
  // The services hold the tables of the files that they were read with, and a start on trial is judged on the files it
  // tries. So when a start on trial begins, or the start on trial that read them did not stand, they are dropped to be
  // read again from the save and the files in force, and true is answered: what they had scheduled must end too. Those
  // read on files that stood are saved first; a start on trial saves nothing, so those it read are not. They are freed
  // at the end of the frame.
  static bool ForgetUnlessReadForThisStart();
  // Whether services that played in this run were dropped so, and read again: the player has not left since.
  static bool WereReadAgainInRun();
  // Whether a save of all services was asked for and has not been made yet.
  static bool IsSaveDue();
  // The one way to ask for a save, for a change that must survive a kill: all services are saved with the writes of
  // this frame, when it commits, so that no row reaches the file without the rest. `Preferences::Flush` commits at once
  // and so saves what was asked for. Pause and quit save all services themselves, before anything else hears of them.
  // Nothing is saved until the services are loaded, nor while a start is on trial.
  static void SaveWithFrame();

  // True after the save when the game goes to the background, false when it comes back.
  static Event<bool>& ApplicationPause();

  // The slots, in the order of loading. An empty one throws. Each service has a header of its own name.
  static AdService& Ad();                                    // services/
  static TodayService& Today();                              // services/
  static CommonService& Common();                            // economy/
  static TaskService& Task();                                // progress/
  static PassportService& Passport();                        // progress/
  static AchievementService& Achievement();                  // progress/
  static ShopService& Shop();                                // heroes/
  static LevelService& Level();                              // economy/
  static SignService& Sign();                                // economy/
  static DoubleAttackService& DoubleAttack();                // economy/
  static ResearchService& Research();                        // upgrades/
  static EquipService& Equip();                              // upgrades/
  static SkillService& Skill();                              // upgrades/
  static GameService& Game();                                // tables/
  static HeroService& Hero();                                // heroes/
  static PackageService& Package();                          // heroes/
  static TeamService& Team();                                // heroes/
  static ParkService& Park();                                // heroes/
  static OnlineBoxService& OnlineBox();                      // economy/
  static barricade::LevelBoxService& LevelBoxService();      // economy/
  static barricade::NewbieGiftService& NewbieGiftService();  // economy/
  static DungeonsService& Dungeons();                        // progress/
  static PlotService& Plot();                                // progress/
};

}  // namespace barricade
