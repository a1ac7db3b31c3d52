// The battle pass: a season in which keys from daily tasks reach nodes, each with a free and an advanced reward.
#pragma once

#include <map>
#include <vector>

#include "model/economy/Item.h"
#include "model/services/IService.h"

namespace barricade {

struct PassportData {
  explicit PassportData(const JToken& row);

  // The keys that reach the node, by which it is also known.
  int KeyCount;
  Item FreeAward;
  Item AdvanceAward;
};

class PassportService : public IService {
 public:
  void Load() override;
  void Start() override;
  void Save() const override;

  // Saves the new count at once, with all the rest, and returns it.
  int AddKeysCount(int addCount);

  // Whether that reward is claimed.
  bool GetPassPortState(int keysCount, bool isAdvanced) const;
  // Marks it claimed. The caller pays it.
  void ChangePassPortState(int keysCount, bool isAdvanced);
  // Some reached node has a reward waiting.
  bool CheckGetRedPoint() const;
  // The position of the last such node, or 0.
  int CurItemIndex() const;

  // Begins a new season, and stores it.
  void ResetPassPortState();
  // Does so if the season is over. It runs by itself every second.
  void CheckToReset();

  std::vector<PassportData> PassportDatas;
  int KeysCount = 0;
  // The season's last second.
  int64_t PassportResetTime = 0;

  // A season ended while the game ran.
  Event<> OnTimeReset;
  Event<> OnPassportStateChanged;

 private:
  struct Claims {
    bool free = false;
    bool advanced = false;
  };

  void InitPassPortState();
  void BeginSeason(int days);
  bool HasRewardWaiting(const PassportData& node) const;

  // By the node's key count.
  std::map<int, Claims> PassportStates;
};

}  // namespace barricade
