/*
 * Reads the season's nodes from a table and pairs each with a record of its two claims, found by
 * the node's key count. `Load` restores keys, claims and the season's end, and `Start` then begins
 * a first season or ends a finished one, and repeats that check every second. A node has something
 * to give while the keys reach it and a claim is open, which drives both the red point and the
 * position to show. A new season clears keys and claims together.
 */
#include "model/progress/PassportService.h"

#include "client/host/Defines.h"
#include "client/host/EventManage.h"
#include "core/util/Timer.h"
#include "model/services/Loading.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr const char* Table = "PassportData";
constexpr int FirstSeasonDays = 15;
constexpr int SeasonDays = 10;

// The cell is a pair such as "3,500", item 3 and amount 500. Any other count of numbers throws,
// and `ForEachRow` turns that into a load error that names the row.
Item ParseAward(const JToken& cell) {
  const std::vector<int> numbers = ParseIntList(cell.AsString());
  if (numbers.size() != 2) throw std::invalid_argument("an award must be an item and its amount");
  return {numbers[0], numbers[1]};
}

}  // namespace

PassportData::PassportData(const JToken& row)
    : KeyCount(row["KeyCount"].AsInt()),
      FreeAward(ParseAward(row["NormalAward"])),
      AdvanceAward(ParseAward(row["AdvanceAward"])) {}

void PassportService::Load() {
  ForEachRow(Table, [this](const JToken& row) {
    const int keys = PassportDatas.emplace_back(row).KeyCount;
    // The key count is the node's identity in the save, so two rows with the same one would share
    // a claim.
    if (!PassportStates.try_emplace(keys).second) ThrowDuplicateKey(keys);
  });
  PassportResetTime = ReadSavedLong(Defines::PassPortResetTime, 0);
  KeysCount = ReadSavedInt(Defines::PassPortKeys, 0, 0, NoLimit);
  ReadSave(Defines::PassPortState, [this](const JToken& saved) {
    // Goes over the table's nodes, not the saved ones: a node the save does not know starts
    // unclaimed, and a saved node that left the table is dropped.
    for (auto& [keys, claims] : PassportStates) {
      const JObject node = saved.AsObject()[keys].OptObject();
      claims = {node["GetFree"].OptBool(), node["GetAdvanced"].OptBool()};
    }
  });
}

void PassportService::Start() {
  // 0 means that nothing was stored yet. Left to `CheckToReset`, it would pass for an ended
  // season, giving 10 days in place of 15 and raising `OnTimeReset`.
  if (PassportResetTime <= 0) BeginSeason(FirstSeasonDays);
  CheckToReset();
  Timer::LoopTask([this] { CheckToReset(); }, 1);
}

void PassportService::Save() const {
  Utils::SaveInt(Defines::PassPortKeys, KeysCount);
  Utils::SaveLong(Defines::PassPortResetTime, PassportResetTime);
  const JObject saved;
  for (const auto& [keys, claims] : PassportStates) {
    const std::string row = std::to_string(keys);
    saved.Add(row, JObject{{"Keys", keys}, {"GetFree", claims.free}, {"GetAdvanced", claims.advanced}});
    // Lets an earlier save lack this node. Without the mark, `LoadSaved` would refuse such a save
    // once the table gains a row.
    MarkTableRow(saved, row);
  }
  Utils::SaveJson(Defines::PassPortState, saved);
}

int PassportService::AddKeysCount(int addCount) {
  KeysCount += addCount;
  EventManage::PassportKeysChanged().Trigger();
  OnPassportStateChanged.Raise();
  Services::SaveWithFrame();
  return KeysCount;
}

bool PassportService::GetPassPortState(int keysCount, bool isAdvanced) const {
  const Claims& claims = RowAt(PassportStates, keysCount, Table);
  return isAdvanced ? claims.advanced : claims.free;
}

// Asks for no save itself, unlike `AddKeysCount`: the claim is stored with the next one.
void PassportService::ChangePassPortState(int keysCount, bool isAdvanced) {
  Claims& claims = RowAt(PassportStates, keysCount, Table);
  (isAdvanced ? claims.advanced : claims.free) = true;
  OnPassportStateChanged.Raise();
}

bool PassportService::HasRewardWaiting(const PassportData& node) const {
  const Claims& claims = PassportStates.at(node.KeyCount);
  // One open claim is enough. With 30 keys, node 20 waits until both its rewards are claimed, and
  // node 40 does not wait at all.
  return node.KeyCount <= KeysCount && !(claims.free && claims.advanced);
}

bool PassportService::CheckGetRedPoint() const {
  return std::ranges::any_of(PassportDatas, [this](const PassportData& node) { return HasRewardWaiting(node); });
}

int PassportService::CurItemIndex() const {
  // Never -1 after `Load`, because `ForEachRow` refuses a table without rows.
  int index = static_cast<int>(PassportDatas.size()) - 1;
  while (index > 0 && !HasRewardWaiting(PassportDatas[index])) --index;
  return index;
}

void PassportService::InitPassPortState() {
  for (auto& [keys, claims] : PassportStates) claims = {};
}

// Raises no event, so that a first season starts silently; `ResetPassPortState` adds the event.
void PassportService::BeginSeason(int days) {
  KeysCount = 0;
  PassportResetTime = TimeUtil::MidnightInDays(days);
  InitPassPortState();
  Services::SaveWithFrame();
}

void PassportService::ResetPassPortState() {
  BeginSeason(SeasonDays);
  OnPassportStateChanged.Raise();
}

void PassportService::CheckToReset() {
  // The last second still belongs to the season: with an end of 1000, it goes on at 1000 and is
  // reset at 1001.
  if (PassportResetTime >= TimeUtil::Timestamp()) return;
  ResetPassPortState();
  OnTimeReset.Raise();
}

}  // namespace barricade
