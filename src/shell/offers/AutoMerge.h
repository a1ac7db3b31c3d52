// The stored seconds of the auto-merge boost. The game has nothing to merge, so the boost never runs.
#pragma once

#include <cstdint>

#include "core/util/Singleton.h"
#include "shell/layers/ModController.h"

namespace barricade {

class AutoMerge : public Singleton<AutoMerge>, public IMod {
 public:
  void Load() override;
  void Save() const override;

  void AddAutoMergeTime(int64_t addTime) { SurplusTime += addTime; }

  int64_t SurplusTime = 0;
  bool IsRun = false;
  Event<> AutoMergeChange;
};

}  // namespace barricade
