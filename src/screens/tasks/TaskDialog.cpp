/*
 * Fills the battle pass and the daily tasks when the dialog opens, and leaves the achievements
 * until their tab is first clicked. Key changes and season resets come in as events, while a
 * one-second timer redraws the countdown. The rows report back: a task row calls ReceiveTask after
 * it has slid away, and an achievement row asks for the red point and a list refresh. _taskCount
 * follows the rows still to be claimed and decides when the all-complete object shows.
 */
#include "screens/tasks/TaskDialog.h"

#include "client/host/EventManage.h"
#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "model/progress/AchievementService.h"
#include "model/progress/PassportService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "screens/tasks/TaskItem.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/mainboard/MenuController.h"
#include "shell/widgets/SimpleList.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {

REGISTER_COMPONENT(TaskDialog);

void TaskDialog::Describe(Type<TaskDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("passportList", &TaskDialog::passportList)
      .Field("keysLabel", &TaskDialog::keysLabel)
      .Field("resetTimeLabel", &TaskDialog::resetTimeLabel)
      .Field("taskParent", &TaskDialog::taskParent)
      .Field("taskTemplate", &TaskDialog::taskTemplate)
      .Field("allCompleteObj", &TaskDialog::allCompleteObj)
      .Field("taskRedPoint", &TaskDialog::taskRedPoint)
      .Field("achievementRedPoint", &TaskDialog::achievementRedPoint)
      .Field("achievementScroller", &TaskDialog::achievementScroller)
      .Method("AchievementClick", &TaskDialog::AchievementClick);
}

void TaskDialog::Show() {
  // While one dialog is up, a second call does nothing.
  if (!Ins()) OpenDialog<TaskDialog>();
}

void TaskDialog::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  ShowPassport();
  ShowTasks();
  CheckAchievementRedPoint();
}

void TaskDialog::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  // Claims made here can change the menu's mark, so it is set again on closing, provided there is
  // a menu.
  if (const Ref<MenuController> menu = MenuController::Ins()) menu->SetTaskPoint();
}

void TaskDialog::AchievementClick() {
  // The empty list stands for a tab not opened yet. Later clicks keep the rows and just scroll
  // back to the start.
  if (_achievementList.empty()) {
    _achievementList = Services::Achievement().AchievementInfos();
    achievementScroller->SetDatas(_achievementList);
  } else {
    achievementScroller->SmoothScrollTo(0, 0.2f);
  }
}

void TaskDialog::CheckAchievementRedPoint() { achievementRedPoint->SetActive(Services::Achievement().ShowRedPoint()); }

void TaskDialog::RefreshAchievements() { achievementScroller->Refresh(); }

// Called at the end of the row's slide, so the all-complete object does not appear while the last
// row is still moving.
void TaskDialog::ReceiveTask() {
  --_taskCount;
  ShowTasksLeft();
}

void TaskDialog::ShowPassport() {
  PassportService& passport = Services::Passport();
  RefreshKeysCount();
  passportList->SetData(passport.PassportDatas);
  passportList->ScrollXTo(passport.CurItemIndex());
  EventManage::PassportKeysChanged().Register(this, &TaskDialog::RefreshKeysCount);
  passport.OnTimeReset.Subscribe(this, &TaskDialog::OnTimeReset);
  // The timer first fires after a second, so this call fills the label until then.
  TimeRunning();
  InvokeRepeating([this] { TimeRunning(); }, 1, 1);
}

void TaskDialog::ShowTasks() {
  for (TaskInfo* task : Services::Task().TaskInfoList()) {
    // Tasks already claimed get no row and are not counted, so _taskCount matches the rows on
    // view.
    if (task->IsReceive) continue;
    taskTemplate->Object().Clone(taskParent)->Get<TaskItem>()->SetInfo(*task);
    ++_taskCount;
  }
  // Switched off after the loop, so that the clones are made before the template is inactive.
  taskTemplate->Object().SetActive(false);
  ShowTasksLeft();
}

void TaskDialog::ShowTasksLeft() {
  taskRedPoint->SetActive(Services::Task().ShowRedPoint());
  // Also shows at once when the dialog opens with nothing left to claim.
  allCompleteObj->SetActive(_taskCount == 0);
}

void TaskDialog::RefreshKeysCount() { keysLabel->SetText(ToText(Services::Passport().KeysCount)); }

void TaskDialog::TimeRunning() {
  // Worked out afresh from the clock at each tick, so a late or missed tick does not make the
  // countdown drift.
  const int64_t left = Services::Passport().PassportResetTime - TimeUtil::Timestamp();
  resetTimeLabel->SetText(LocalizedUtil::T(LString::UI_EVENTRECORDDIALOG_TIMERUNNING) + TimeUtil::FormatTime(left));
}

// Redraws the pass alone; the task rows stay as ShowTasks built them.
void TaskDialog::OnTimeReset() {
  RefreshKeysCount();
  passportList->ResetItem(Services::Passport().PassportDatas);
  Toast(LString::UI_EVENTRECORDDIALOG_ONTIMERESET);
}

}  // namespace barricade
