/*
 * Groups the table's rows into achievements, each with one counter and a list of tiers.
 * `AddProgress` raises the counter and `Finish` raises the level, which is the number of claimed
 * tiers and so also the position of the tier now in force. Only the counter and the level are
 * saved; the tiers are read from the table on every load.
 */
#include "model/progress/AchievementService.h"

#include "client/host/Defines.h"
#include "client/platform/StatEvent.h"
#include "model/Ports.h"
#include "model/progress/TaskService.h"

namespace barricade {

AchievementData::AchievementData(const JToken& row)
    : Type(row["Type"].AsEnum<TaskType>()),
      Param(row["Param"].AsInt()),
      Target(row["Target"].AsInt()),
      Diamond(row["Diamond"].AsInt()) {}

// Starts with one tier because `Data` needs it: with an empty list `MaxLevel` would be -1 and `at`
// would throw.
AchievementInfo::AchievementInfo(const JToken& info, const AchievementData& firstTier)
    : Progress(SavedInt(info, "Progress", 0, 0, NoLimit)),
      _level(SavedInt(info, "Level", 0, 0, NoLimit)),
      _data{firstTier} {}

void AchievementInfo::Finish() {
  // With three tiers the level runs from 0 to 3, where 3 means that all are claimed; the test
  // keeps it from going further. The event below reports the new level, so the first claim sends
  // 1.
  if (!IsMaxLevel()) ++_level;
  StatEvent::Achievement.Trigger({{EnumName(Data().Type), std::to_string(_level)}});
}

std::string AchievementInfo::Detail() const { return TaskInfo::GetDetail(Data().Type, Data().Target, Progress); }

JObject AchievementInfo::ToJson() const { return {{"Progress", Progress}, {"Level", _level}}; }

void AchievementService::Load() {
  const std::vector<AchievementData> tiers = ReadTable<AchievementData>("AchievementData");
  ReadSave(Defines::AchievementInfo, [&](const JToken& saved) {
    for (const AchievementData& tier : tiers) {
      if (AchievementInfo* known = Find(tier.Type, tier.Param)) {
        // Tiers are claimed in the order in which the table lists them, so the rows of an
        // achievement must have rising targets.
        known->AddData(tier);
      } else {
        _achievementInfos.emplace_back(saved[InfoPrimaryKey(tier.Type, tier.Param)].OptObject(), tier);
      }
    }
  });
}

void AchievementService::Save() const {
  const JObject saved;
  for (const AchievementInfo& info : _achievementInfos) {
    const std::string row = InfoPrimaryKey(info.Data().Type, info.Data().Param);
    saved.Add(row, info.ToJson());
    MarkTableRow(saved, row);
  }
  Utils::SaveJson(Defines::AchievementInfo, saved);
}

std::string AchievementService::InfoPrimaryKey(TaskType type, int param) {
  return Utils::Numbered(EnumName(type), param);
}

void AchievementService::AddProgress(TaskType type, int param) {
  AchievementInfo* info = Find(type, param);
  // Counting stops once the last tier is claimed.
  if (!info || info->IsMaxLevel()) return;
  // Remembered so that only the step that reaches the target gives a signal: for a target of 10,
  // going from 9 to 10 does, from 10 to 11 does not.
  const bool wasComplete = info->IsComplete();
  info->AddProgress();
  if (info->IsComplete() && !wasComplete) ModelPorts::Get().SetTaskPoint();
}

bool AchievementService::ShowRedPoint() const {
  return std::ranges::any_of(_achievementInfos, &AchievementInfo::CanReceive);
}

std::vector<AchievementInfo*> AchievementService::AchievementInfos() {
  std::vector<AchievementInfo*> infos;
  for (AchievementInfo& info : _achievementInfos) infos.push_back(&info);
  // Sorted greatest first, so true, meaning tiers are left, wins over any rate. Then 8 of 10 comes
  // before 3 of 5, and a counter past its target has a rate above 1.
  const auto standing = [](const AchievementInfo* info) {
    return std::pair(!info->IsMaxLevel(), info->ProgressRate());
  };
  std::ranges::stable_sort(infos, std::greater(), standing);
  return infos;
}

AchievementInfo* AchievementService::Find(TaskType type, int param) {
  for (AchievementInfo& info : _achievementInfos) {
    // Looking at the current tier is enough, as all tiers of an achievement share type and
    // parameter.
    if (info.Data().Type == type && info.Data().Param == param) return &info;
  }
  return nullptr;
}

}  // namespace barricade
