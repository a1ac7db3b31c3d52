// The box that fills by one for every level gained, and cycles through its rewards.
#pragma once

#include <map>

#include "model/economy/BoxItemData.h"
#include "model/services/IService.h"

namespace barricade {

class LevelBoxService : public IService {
 public:
  static constexpr const char* Award_Box_Index = "Level_Award_Box_Index";
  static constexpr const char* Award_Cur_Index = "Award_Cur_Index";
  static constexpr const char* Cur_Level_Progress = "Cur_Level_Progress";
  // Further below the highest level than this, every box holds the first reward.
  static constexpr int MAX_APART_LEVEL = 10;

  void Load() override;
  void Save() const override;

  // The levels that fill a box.
  static int OneBoxPassLevel();
  int CurLevelProgress() const { return curLevelProgress; }
  // Counts one level.
  void SetLevelProgress();

  const BoxItemData& GetCurAwardBoxData() const;
  // Pays the current box, full or not, and moves on.
  void SendCurReward();
  void UpgradeAwardIndex();

  // The position in the cycle, and the row of the box that is filling.
  int AwardIndex = 0;
  int curAwardIndex = 0;
  int curLevelProgress = 0;

 private:
  std::map<int, BoxItemData> levelBoxDataDic;
};

}  // namespace barricade
