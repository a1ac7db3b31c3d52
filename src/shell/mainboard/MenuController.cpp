/*
 * Folds the side menu in and out and fills its badges from the services. The task, sign and lucky
 * badges are tied to the menu's own badge, while the level badge stands apart. Each setter asks
 * its service afresh, so it can be called again after any change.
 */
#include "shell/mainboard/MenuController.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Widget.h"
#include "engine/tween/WidgetTweens.h"
#include "model/economy/LevelService.h"
#include "model/economy/SignService.h"
#include "model/progress/AchievementService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "shell/widgets/RedPoint.h"
#include "ui/focus/FocusItem.h"

namespace barricade {

void MenuController::Describe(Type<MenuController>& type) {
  type.Field("menuPoint", &MenuController::menuPoint)
      .Field("taskPoint", &MenuController::taskPoint)
      .Field("signPoint", &MenuController::signPoint)
      .Field("luckyPoint", &MenuController::luckyPoint)
      .Field("levelPoint", &MenuController::levelPoint)
      .Field("arrowObj", &MenuController::arrowObj)
      .Field("btnCanvas", &MenuController::btnCanvas)
      .Method("OnMenuClick", &MenuController::OnMenuClick);
}
REGISTER_COMPONENT(MenuController);

void MenuController::OnStart() {
  // The parents are linked before the first states are set, so that those states can reach the
  // menu's badge.
  for (const Ref<RedPoint>& point : {taskPoint, signPoint, luckyPoint}) point->SetParent(menuPoint);
  // `_isOn` starts out true, so this first toggle folds the menu, at once and without a fade.
  OnMenuClick(0);
  SetSignPoint();
  SetTaskPoint();
  SetLevelPoint();
}

void MenuController::OnMenuClick(float duration) {
  _isOn = !_isOn;
  btnCanvas->blocksRaycasts = _isOn;
  // Or a remote's focus would wander over the hidden buttons.
  for (const Ref<FocusItem>& item : btnCanvas->Object().GetAllInChildren<FocusItem>()) item->SetActive(_isOn);
  arrowObj->SetActive(!_isOn);
  tween::Kill(btnCanvas);
  // Real time lets the menu fold even while the game is paused or slowed.
  const Tween fade = tween::Fade(btnCanvas, _isOn ? 1 : 0, duration).WithEase(Ease::OutCubic).InRealTime();
  if (duration <= 0) fade.Complete();
}

void MenuController::SetSignPoint() { signPoint->SetState(Services::Sign().CheckSign()); }

void MenuController::SetTaskPoint() {
  taskPoint->SetState(Services::Task().ShowRedPoint() || Services::Achievement().ShowRedPoint());
}

void MenuController::SetLevelPoint() { levelPoint->SetState(Services::Level().CheckReward()); }

}  // namespace barricade
