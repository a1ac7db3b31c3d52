/*
 * Keeps a stock of boost seconds that a single coroutine counts down, and saves whatever is left
 * of it.
 */
#include "model/economy/DoubleAttackService.h"

#include "client/host/Defines.h"
#include "core/util/Timer.h"
#include "model/services/Loading.h"
#include "model/services/Utils.h"

namespace barricade {

void DoubleAttackService::Load() { SurplusTime = ReadSavedLong(Defines::DoubleAttackSurplusTime, 0); }

// The stock is emptied as it is handed over, because the call adds to it: a saved 90 would
// otherwise become 180.
void DoubleAttackService::Start() { AddDoubleAttackTime(std::exchange(SurplusTime, 0)); }

void DoubleAttackService::Save() const { Utils::SaveLong(Defines::DoubleAttackSurplusTime, SurplusTime); }

void DoubleAttackService::AddDoubleAttackTime(int64_t addTime) {
  if (addTime == 0) return;
  SurplusTime += addTime;
  // A running countdown reads the stock anew each second, so added time simply prolongs it. A
  // second coroutine would drain it twice as fast.
  if (!IsRun) Timer::StartCoroutineByThis(DoDoubleAttack());
}

Routine DoubleAttackService::DoDoubleAttack() {
  SetRunning(true);
  // Real seconds: the boost must not last longer while the guide has the battle frozen.
  for (; SurplusTime > 0; --SurplusTime) co_await RealSeconds(1);
  SetRunning(false);
}

void DoubleAttackService::SetRunning(bool running) {
  IsRun = running;
  DoubleAttackChange.Raise();
}

}  // namespace barricade
