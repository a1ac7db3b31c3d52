/*
 * Turns a press on the sight into a shot at its centre, and the first press also releases the
 * battle and schedules the end of the guide step.
 */
#include "shell/guide/ClickShoot.h"

#include "battle/units/PlayerShootManager.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/AnchoredRect.h"
#include "shell/guide/ModPlot.h"

namespace barricade {
namespace {

void EndStep() {
  // The timer may fire after the layer has gone.
  if (const Ref<ModPlot> plot = ModPlot::Ins()) plot->AdvanceGuide(ClickShootStep::TapRoad);
}

}  // namespace

REGISTER_COMPONENT(ClickShoot);

void ClickShoot::Describe(Type<ClickShoot>& type) {
  type.Field("sight", &ClickShoot::sight)
      .Field("wait", &ClickShoot::wait)
      .Method("OnSightClick", &ClickShoot::OnSightClick);
}

void ClickShoot::Click() {
  // The exchange returns the old flag: false on the first call, true on later ones, so the step is
  // ended only once.
  if (std::exchange(_isClick, true)) return;
  ModPlot::Ins()->ReleaseBattle();
  Time::SetScale(1);
  Timer::Schedule(EndStep, wait, true);
}

void ClickShoot::OnSightClick() {
  PlayerShootManager::Ins()->ShootFromScreen(sight->ScreenRect().Center());
  // The player did as told, even if no zombie was in range.
  Click();
}

}  // namespace barricade
