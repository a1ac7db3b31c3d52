/*
 * Passes guide questions and offer dialogs on to the shell. SetGuideType and InGuide need a living
 * ModPlot, and the battle asks InGuide as each wave starts and at a lost level.
 */
#include "app/ports/GamePorts.h"
#include "shell/guide/ClickShoot.h"
#include "shell/guide/ModPlot.h"
#include "shell/guide/UnlockFunctionDialog.h"
#include "shell/offers/OfflineDialog.h"
#include "shell/offers/TarloAdDialog.h"

namespace barricade {

void GamePorts::SetGuideType() { ModPlot::Ins()->SetGuideType(); }

bool GamePorts::InGuide(GuideType type) { return ModPlot::Ins()->InGuide(type); }

void GamePorts::ClickShoot() {
  // The class must be qualified, since the member of the same name hides it here.
  if (const auto step = barricade::ClickShoot::Ins()) step->Click();
}

void GamePorts::ShowUnlockFunctionDialog(const FunctionInfo& info) { UnlockFunctionDialog::Show(info); }

void GamePorts::ShowOfflineDialog(int64_t offlineTime, bool offlineFight) {
  OfflineDialog::Show(offlineTime, offlineFight);
}

void GamePorts::ShowTarloAdDialog(std::function<void(bool)> onReward) { TarloAdDialog::Show(std::move(onReward)); }

}  // namespace barricade
