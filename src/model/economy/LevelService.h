// How far the rewards for player levels have been claimed.
#pragma once

#include "model/services/IService.h"

namespace barricade {

class LevelService : public IService {
 public:
  void Load() override;
  void Save() const override;

  // Whether one is waiting.
  bool CheckReward() const;

  // The player level whose reward comes next. Whoever pays it raises this.
  int CurrentRewardLevel = 2;
};

}  // namespace barricade
