// The double-attack boost: a stock of seconds that runs down while the game runs.
#pragma once

#include "engine/scene/Routine.h"
#include "model/services/IService.h"

namespace barricade {

class DoubleAttackService : public IService {
 public:
  void Load() override;
  void Start() override;
  void Save() const override;

  // The boost is running when this returns, unless nothing was added.
  void AddDoubleAttackTime(int64_t addTime);

  int64_t SurplusTime = 0;
  bool IsRun = false;
  // When it starts and when it stops.
  Event<> DoubleAttackChange;

 private:
  Routine DoDoubleAttack();
  void SetRunning(bool running);
};

}  // namespace barricade
