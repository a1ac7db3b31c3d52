/*
 * Keeps the stock of dungeon entries, the floor reached in each dungeon and the rewards. Entries
 * come back one by one through a single timer, which `isRecover` marks as pending, and
 * `lastRecoverTime_` is saved so that `Start` can credit the time away. Floors fall back to 1 when
 * a new week is found. `Load` has to run before `Start`, which works out both from the loaded
 * values.
 */
#include "model/progress/DungeonsService.h"

#include "core/util/Timer.h"
#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr int BaseEntries = 5;
constexpr DungeonsType SavedOrder[] = {DungeonsType::Coins, DungeonsType::Diamonds, DungeonsType::RankChips,
                                       DungeonsType::AdvanceSpar};

// The week's mark is a local date and time, counted in units of 100 ns from the year 1.
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t SecondsBefore1970 = 62'135'596'800;

// Second 0 of 1970 becomes 621'355'968'000'000'000, which fits well into 64 bits.
int64_t ToTicks(const DateTime& local) { return (local.ToSeconds() + SecondsBefore1970) * TicksPerSecond; }

// A week begins on Monday, but a mark made on the Sunday before still belongs to it.
bool IsInSameWeek(int64_t markTicks, const DateTime& midnight) {
  // On a Wednesday, weekday 3, marks count from the start of the Sunday three days earlier. Sunday
  // itself has to go back 7 days: with 0, the marks of the week it ends would look old and the
  // floors would be reset a day early.
  const int daysSinceSunday = midnight.Weekday() == 0 ? 7 : midnight.Weekday();
  return markTicks > ToTicks(midnight) - daysSinceSunday * TimeUtil::OneDay * TicksPerSecond;
}

// The types are numbered from 1 and the list from 0, so its rows must stand in the order of the
// enum.
const DungeonsData& DataOf(DungeonsType type) { return DungeonsService::dungeonsDatas.at(static_cast<int>(type) - 1); }

}  // namespace

void DungeonsService::Load() {
  // The fallback is worked out even when a count was saved, so `EquipService` must be able to
  // answer at this point.
  _curRemainTimes = ReadSavedInt(Dungeons_Remain_Times, MaxRemainTimes(), 0, NoLimit);
  _curExtensionTimeTimes = ReadSavedInt(Dungeon_ExtensionTime_Times, 0, 0, NoLimit);
  ReadSave(Dungeon_Floor, [this](const JToken& saved) {
    for (const DungeonsType type : SavedOrder)
      DungeonTypeFloorDic[type] = SavedInt(saved, EnumName(type), 1, 1, NoLimit);
  });
  lastRecoverTime_ = ReadSavedLong(Last_Recover_Time, TimeUtil::Timestamp());
  lastWeekTicks_ = ReadSavedLong(Last_Week, 0);
}

void DungeonsService::Start() {
  if (_curRemainTimes < MaxRemainTimes()) RecoverTimeAway();
  CheckNewWeek();
}

void DungeonsService::Save() const {
  Utils::SaveInt(Dungeons_Remain_Times, _curRemainTimes);
  Utils::SaveInt(Dungeon_ExtensionTime_Times, _curExtensionTimeTimes);
  const JObject floors;
  for (const DungeonsType type : SavedOrder) floors.Add(EnumName(type), GetDungeonTypeFloor(type));
  Utils::SaveJson(Dungeon_Floor, floors);
  Utils::SaveLong(Last_Recover_Time, lastRecoverTime_);
  Utils::SaveLong(Last_Week, lastWeekTicks_);
}

// A clock set back counts no hours, and the next entry waits until it reads an hour after the last one counted.
void DungeonsService::RecoverTimeAway() {
  const int64_t hours = TimeUtil::SecondsSince(lastRecoverTime_) / RecoverOneTimeSpan;
  // Taken before `StoreRecoverTime` overwrites the old moment. With a span of 3600 and 9000
  // seconds away, two entries are credited and the next is due in 1800 seconds, so the
  // half-finished span is not lost.
  const int64_t nextHour = lastRecoverTime_ + (hours + 1) * RecoverOneTimeSpan;
  _curRemainTimes = static_cast<int>(std::min<int64_t>(_curRemainTimes + hours, MaxRemainTimes()));
  // When no full span has passed, the old moment stays, so that several short absences still add
  // up to an entry.
  if (hours >= 1) StoreRecoverTime();
  if (_curRemainTimes < MaxRemainTimes()) ScheduleRecover(nextHour - TimeUtil::Timestamp());
}

void DungeonsService::CheckNewWeek() {
  const DateTime now = WallClock::LocalNow();
  // The mark falls back on 0 when it was not saved, which counts as an old week: the floors are
  // set to 1 and the mark is made.
  if (IsInSameWeek(lastWeekTicks_, now.Midnight())) return;
  for (auto& [type, floor] : DungeonTypeFloorDic) floor = 1;
  lastWeekTicks_ = ToTicks(now);
  Services::SaveWithFrame();
}

// The entries go with it, or a kill would lose those that the hours before it earned.
void DungeonsService::StoreRecoverTime() {
  lastRecoverTime_ = TimeUtil::MomentSince(lastRecoverTime_, 0);
  Services::SaveWithFrame();
}

void DungeonsService::ScheduleRecover(int64_t seconds) {
  // Tells `CheckToRecover` that a timer is pending; without it, each entry used would start
  // another one. The timer keeps `this`, so the service must still exist when it fires.
  isRecover = true;
  Timer::Schedule([this] { Recover(); }, static_cast<float>(seconds));
}

// Worked out anew on each call because equipment can raise it; a stored copy could go stale.
int DungeonsService::MaxRemainTimes() {
  return BaseEntries + Saturate(Services::Equip().GetGainValue(EquipGainType::ExploreCount, false));
}

bool DungeonsService::UseRemainTimes() {
  if (_curRemainTimes < 1) return false;
  --_curRemainTimes;
  // Starts the timer only if the stock is now below the maximum: going from 7 to 6 with a maximum
  // of 5 starts none.
  CheckToRecover();
  return true;
}

void DungeonsService::AddRemainTimes() {
  // Not capped here, so the stock may exceed the maximum; `Recover` makes its own check before it
  // calls this.
  ++_curRemainTimes;
  OnCurRemainTimesChanged.Raise();
}

void DungeonsService::CheckToRecover() {
  if (isRecover || _curRemainTimes >= MaxRemainTimes()) return;
  StoreRecoverTime();
  // Measured from the stored moment, so the wait grows accordingly if the clock reads earlier than
  // that moment.
  ScheduleRecover(lastRecoverTime_ + RecoverOneTimeSpan - TimeUtil::Timestamp());
}

void DungeonsService::Recover() {
  // Cleared first, or `CheckToRecover` below would return at once and the recovery would end after
  // one entry.
  isRecover = false;
  // The stock may have been filled by other means while the timer ran. The entry is added before
  // `StoreRecoverTime` asks for a save, so that the count and the moment belong together.
  if (_curRemainTimes < MaxRemainTimes()) AddRemainTimes();
  StoreRecoverTime();
  CheckToRecover();
}

void DungeonsService::AddExtensionTimeTimes() {
  ++_curExtensionTimeTimes;
  OnExtensionTimeTimesChanged.Raise();
}

// Asking for the time spends an extension if there is one, so call it once per dungeon run and
// keep the result.
int DungeonsService::GetDungeonTime() {
  if (_curExtensionTimeTimes < 1) return DungeonDefaultTime;
  --_curExtensionTimeTimes;
  return DungeonDefaultTime + DungeonAddTime;
}

int DungeonsService::GetDungeonTypeStartLevel(DungeonsType type) { return DataOf(type).StartLevel; }

int DungeonsService::GetDungeonTypeUnLockLevel(DungeonsType type) { return DataOf(type).UnLockLevel; }

ItemType DungeonsService::GetRankChipsByFloor(int floor) {
  // Floors 1 to 4 of each five give the first to the fourth chip. Floor 5 has remainder 0, which
  // `max` lifts from -1 to 0, so it gives the first chip again. The chips must be consecutive in
  // `ItemType`.
  return static_cast<ItemType>(static_cast<int>(ItemType::Chip1) + std::max(floor % 5 - 1, 0));
}

Item DungeonsService::RewardOf(DungeonsType type, int floor) {
  const CommonService& common = Services::Common();
  const EquipService& equip = Services::Equip();
  const float gain = equip.GetGainValue(EquipGainType::ExploreReward, true);
  switch (type) {
    case DungeonsType::Coins:
      // A floor counts as ten levels: floor 3 pays the coins per second of level 30, times the
      // average seconds of a level.
      return Item::Coins(common.GetPerSecondCoinsByLevel(floor * 10, true, gain) * CommonService::averLevelSeconds);
    case DungeonsType::AdvanceSpar:
      return {ItemType::AdvanceSpar, common.GetWorldDropAdvanceSparByLevel(floor, gain)};
    case DungeonsType::Diamonds:
      return {ItemType::Diamond, equip.ApplyGain(EquipGainType::ExploreReward, DiamondDungeonsReward)};
    case DungeonsType::RankChips:
      return {GetRankChipsByFloor(floor), equip.ApplyGain(EquipGainType::ExploreReward, RankChipDungeonsReward)};
  }
  // Reached only by a value outside the four types, since every case returns.
  throw std::invalid_argument("type");
}

void DungeonsService::SendDungeonReword(DungeonsType type, int floor) {
  ModelPorts::Get().ShowNextGetItemDialog({RewardOf(type, floor)});
}

}  // namespace barricade
