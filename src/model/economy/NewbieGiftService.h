// The gifts that a new player collects once, each at a certain highest level.
#pragma once

#include <vector>

#include "model/economy/BoxItemData.h"
#include "model/services/IService.h"

namespace barricade {

class NewbieGiftService : public IService {
 public:
  static constexpr const char* Award_Gift_Index = "Award_Gift_Index";

  void Load() override;
  void Save() const override;

  // Null after the last.
  const BoxItemData* GetCurAwardBoxData() const;
  // Pays the next gift, due or not, and moves on.
  void SendCurReward();
  void UpgradeAwardIndex();

  bool GetAllAward = false;

 private:
  void MoveTo(int index);

  std::vector<BoxItemData> boxItemDataList;
  int curAwardIndex = 0;
};

}  // namespace barricade
