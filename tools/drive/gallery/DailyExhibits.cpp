// The daily rewards, the shop and the settings.
#include "client/host/Client.h"
#include "client/purchase/IAPModule.h"
#include "drive/Hands.h"
#include "drive/gallery/Gallery.h"
#include "engine/base/Engine.h"
#include "model/economy/SignService.h"
#include "model/progress/PassportService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "screens/rewards/BossDropDialog.h"
#include "screens/rewards/LevelDialog.h"
#include "screens/settings/SettingDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/sign/SignDialog.h"
#include "screens/spin/SpinDialog.h"
#include "screens/tasks/TaskDialog.h"

namespace barricade {

EXHIBIT(DailyLevel) { LevelDialog::Show(); }
EXHIBIT(DailyBossDrop) { BossDropDialog::Show(60, nullptr); }
EXHIBIT(DailySpin) { SpinDialog::Show(); }

EXHIBIT(DailySpinRate) {
  SpinDialog::Show();
  // The button belongs to the dialog just opened, so the tap waits half a second for it.
  hands::Wait(0.5);
  hands::TapButton("SpinDialog.OnUpRateClick");
}

EXHIBIT(DailySign) {
  // Signing in first and then skipping a day makes the dialog open on the day after a sign-in.
  Services::Sign().SignIn();
  Engine::Current().SkipTime(TimeUtil::OneDay);
  SignDialog::Show();
}

EXHIBIT(DailySignDone) { SignDialog::Show(); }

EXHIBIT(DailyTasks) {
  // The key count comes from the second passport entry, so it follows the data instead of a number
  // fixed here. The 60 keys are added on top of this change.
  Services::Passport().ChangePassPortState(Services::Passport().PassportDatas.at(1).KeyCount, false);
  Services::Passport().AddKeysCount(60);
  CountProgress(TaskType::BreakThrough);
  TaskDialog::Show();
}

EXHIBIT(DailyTasksDone) {
  // Each task in the list is received before the dialog opens, so it is built from the state after
  // that.
  for (TaskInfo* task : Services::Task().TaskInfoList()) task->Receive();
  TaskDialog::Show();
}

EXHIBIT(DailyAchievements) {
  // A hundred kills are counted one by one before the dialog exists. The tap afterwards turns to
  // the achievements, since Show takes no tab here.
  for (int i = 0; i < 100; ++i) CountProgress(TaskType::KillEnemy);
  TaskDialog::Show();
  hands::Wait(0.5);
  hands::TapButton("TaskDialog.AchievementClick");
}

EXHIBIT(ShopDiamonds) { ShopDialog::Show(ShopDialog::DiamondTab); }

// As when the store's server is down.
EXHIBIT(ShopDiamondsUnreachable) {
  // Nothing here puts the products back. They are cleared before the dialog opens, so that it
  // finds none from the start.
  Client::Ins()->IAP->Products.clear();
  ShopDialog::Show(ShopDialog::DiamondTab);
}

EXHIBIT(ShopSpar) { ShopDialog::Show(ShopDialog::SparTab); }
EXHIBIT(ShopTickets) { ShopDialog::Show(ShopDialog::TicketTab); }
EXHIBIT(Settings) { SettingDialog::Show(); }

}  // namespace barricade
