// The timed side battles: entries that come back by the hour, floors that start over each week, and their rewards.
#pragma once

#include <array>
#include <map>

#include "model/economy/Item.h"
#include "model/services/IService.h"

namespace barricade {

struct DungeonsData {
  barricade::DungeonsType DungeonsType;
  // A picture's name and the title's text key.
  const char* MapIcon;
  const char* MapText;
  // A floor is fought at this level plus its number.
  int StartLevel;
  // It opens once the highest level is above this.
  int UnLockLevel;
};

class DungeonsService : public IService {
 public:
  static constexpr int MaxExtensionTimeTimes = 10;
  // In seconds.
  static constexpr int DungeonDefaultTime = 60;
  static constexpr int DungeonAddTime = 60;
  static constexpr int RecoverOneTimeSpan = 3600;
  static constexpr int DiamondDungeonsReward = 5;
  static constexpr int RankChipDungeonsReward = 5;

  static constexpr const char* Dungeons_Remain_Times = "Dungeon_Remain_Times";
  static constexpr const char* Dungeon_ExtensionTime_Times = "Dungeon_ExtensionTime_Times";
  static constexpr const char* Dungeon_Floor = "Dungeon_Floor";
  static constexpr const char* Last_Recover_Time = "Last_Use_Time";
  static constexpr const char* Last_Week = "LastWeek";

  static constexpr std::array<DungeonsData, 4> dungeonsDatas{{
      {DungeonsType::Coins, "map_coins", "Title_coins", 10, 0},
      {DungeonsType::AdvanceSpar, "map_spar", "Title_spar", 50, 50},
      {DungeonsType::Diamonds, "map_diamonds", "Title_diamonds", 200, 200},
      {DungeonsType::RankChips, "map_rankchip", "Title_rankchip", 300, 300},
  }};

  void Load() override;
  void Start() override;
  void Save() const override;

  // Entries

  // Recovery stops here; bought entries may go beyond.
  static int MaxRemainTimes();
  int CurRemainTimes() const { return _curRemainTimes; }
  // False when there is none.
  bool UseRemainTimes();
  void AddRemainTimes();
  void CheckToRecover();
  void Recover();

  // Extensions

  int CurExtensionTimeTimes() const { return _curExtensionTimeTimes; }
  bool CheckCanAddExtensionTime() const { return _curExtensionTimeTimes < MaxExtensionTimeTimes; }
  void AddExtensionTimeTimes();
  // The seconds of the run that starts now. It spends an extension if one is held.
  int GetDungeonTime();

  // Floors

  // The one to be fought next, from 1.
  int GetDungeonTypeFloor(DungeonsType type) const { return DungeonTypeFloorDic.at(type); }
  void UpDungeonTypeFloor(DungeonsType type) { ++DungeonTypeFloorDic.at(type); }
  static int GetDungeonTypeStartLevel(DungeonsType type);
  static int GetDungeonTypeUnLockLevel(DungeonsType type);

  static ItemType GetRankChipsByFloor(int floor);
  // What a floor pays. Coins can outgrow the item's `Amount`: show its `FullAmount`.
  static Item RewardOf(DungeonsType type, int floor);
  static void SendDungeonReword(DungeonsType type, int floor);

  // Neither is raised when a run spends one.
  Event<> OnCurRemainTimesChanged;
  Event<> OnExtensionTimeTimesChanged;

 private:
  void RecoverTimeAway();
  void ScheduleRecover(int64_t seconds);
  void StoreRecoverTime();
  void CheckNewWeek();

  std::map<DungeonsType, int> DungeonTypeFloorDic;
  int _curRemainTimes = 0;
  int _curExtensionTimeTimes = 0;
  bool isRecover = false;
  // The moment of the last hour counted, as stored. It never goes back: the next entry is due an hour after it.
  int64_t lastRecoverTime_ = 0;
  int64_t lastWeekTicks_ = 0;
};

}  // namespace barricade
