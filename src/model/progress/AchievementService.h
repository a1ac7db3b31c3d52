// Achievements: counters that never start over, with tiers of rising targets that pay diamonds.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/json/Json.h"
#include "model/Types.h"
#include "model/services/IService.h"

namespace barricade {

// One tier. The rows of one type and parameter make up an achievement.
struct AchievementData {
  explicit AchievementData(const JToken& row);

  TaskType Type;
  int Param;
  int Target;
  int Diamond;
};

class AchievementInfo : public IToJson {
 public:
  AchievementInfo(const JToken& info, const AchievementData& firstTier);

  void AddData(const AchievementData& data) { _data.push_back(data); }
  // The tier to claim next; the last one when all are claimed.
  const AchievementData& Data() const { return _data.at(std::min(_level, MaxLevel())); }
  int MaxLevel() const { return static_cast<int>(_data.size()) - 1; }
  // All tiers are claimed.
  bool IsMaxLevel() const { return _level > MaxLevel(); }
  bool IsComplete() const { return Progress >= Data().Target; }
  bool CanReceive() const { return IsComplete() && !IsMaxLevel(); }
  float ProgressRate() const { return static_cast<float>(Progress) / static_cast<float>(Data().Target); }

  void AddProgress() { ++Progress; }
  // Claims the tier. The caller pays its diamonds first.
  void Finish();

  std::string Detail() const;
  JObject ToJson() const override;

  int Progress;

 private:
  int _level;
  std::vector<AchievementData> _data;
};

class AchievementService : public IService {
 public:
  // The parameter of every event that the game counts.
  static constexpr int NoParam = -1;

  void Load() override;
  void Save() const override;

  static std::string InfoPrimaryKey(TaskType type, int param);

  // Counts one event, if there is such an achievement and it has tiers left.
  void AddProgress(TaskType type, int param);

  // Some tier is complete and unclaimed.
  bool ShowRedPoint() const;
  // Those with tiers left first, then the furthest along first.
  std::vector<AchievementInfo*> AchievementInfos();

 private:
  AchievementInfo* Find(TaskType type, int param);

  std::deque<AchievementInfo> _achievementInfos;
};

}  // namespace barricade
