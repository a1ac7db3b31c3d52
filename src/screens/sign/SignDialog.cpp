/*
 * Builds the week's cells and sends both the plain sign-in and the video through SignIn. ShowDays
 * selects today's cell, on which the reward and the choice of buttons depend, so it has to run
 * before either. The sign service says whether today is still open, and a flag kept for the day
 * says whether the video has been used.
 */
#include "screens/sign/SignDialog.h"

#include "engine/reflect/Type.h"
#include "model/services/Loading.h"
#include "model/services/Services.h"
#include "model/services/TodayService.h"
#include "screens/sign/SignItem.h"
#include "shell/common/Ads.h"
#include "shell/common/Views.h"
#include "shell/mainboard/MenuController.h"

namespace barricade {

REGISTER_COMPONENT(SignDialog);

void SignDialog::Describe(Type<SignDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("itemTemplate", &SignDialog::itemTemplate)
      .Field("day7", &SignDialog::day7)
      .Field("itemParent", &SignDialog::itemParent)
      .Field("signObj", &SignDialog::signObj)
      .Field("doubleObj", &SignDialog::doubleObj)
      .Field("againObj", &SignDialog::againObj)
      .Field("tipObj", &SignDialog::tipObj)
      .Method("OnSignClick", &SignDialog::OnSignClick)
      .Method("OnDoubleClick", &SignDialog::OnDoubleClick);
}

void SignDialog::Show() { OpenDialog<SignDialog>(); }

void SignDialog::OnUIShow(const Arguments& /*args*/) {
  days_ = ReadTable<SignData>("SignData");
  // The loop makes one cell fewer than the cycle has days, and day7 is added last, so cells_[i]
  // always shows days_[i].
  for (int day = 1; day < SignService::CycleDays; ++day) {
    cells_.push_back(itemTemplate->Object().Clone(itemParent)->Get<SignItem>());
  }
  cells_.push_back(day7);
  itemTemplate->Object().SetActive(false);

  const bool canSign = Services::Sign().CheckSign();
  ShowDays(canSign);
  SetBtnAndTip(Services::Today().GetValue(TodayType::SignDoubleReceive, false), canSign);
}

void SignDialog::OnDoubleClick() {
  OfferVideo(this, {"DoubleSignClick", "DoubleSignGet"}, [this] { SignIn(true); });
}

void SignDialog::SignIn(bool byAd) {
  const bool canSign = Services::Sign().CheckSign();
  // A plain sign-in needs an open day. A video is let through on a signed day too, where it gives
  // the reward again.
  if (!canSign && !byAd) return;
  if (canSign) {
    // Midnight may have passed since the dialog opened.
    ShowDays(true);
    // The redraw and the tick come before the service records the day, while SignedCount still
    // points at today's cell.
    _todayItem->SetTick();
    Services::Sign().SignIn();
  }
  // Both routes give twice the amount in all. For 50, a video on an open day pays 100 at once,
  // while a plain sign-in pays 50 and a later video another 50.
  _todayItem->GetReward(byAd && canSign);
  // After a plain sign-in the video stays on offer as a repeat, except on the last day; after a
  // video only the tip is left.
  SetBtnAndTip(byAd, false);
  if (const Ref<MenuController> menu = MenuController::Ins()) menu->SetSignPoint();
  if (!byAd) return;
  // The video's reward outlives a kill with the flag that takes the video away.
  Services::Today().SetValue(TodayType::SignDoubleReceive, true);
  Services::SaveWithFrame();
}

void SignDialog::ShowDays(bool canSign) {
  const int signedDays = Services::Sign().SignedCount;
  // With 2 days signed and today open, today is index 2; once signed, the count is 3 and 3 - 1
  // gives the same cell. The clamp keeps the index valid when nothing is signed or the count
  // passes the cycle.
  const int today = std::clamp(canSign ? signedDays : signedDays - 1, 0, SignService::CycleDays - 1);
  for (int i = 0; i < SignService::CycleDays; ++i)
    cells_[i]->SetItem(days_.at(i), i < signedDays, canSign && i == today);
  _todayItem = cells_[today];
}

void SignDialog::SetBtnAndTip(bool doubleReceive, bool canSign) {
  // The last day never offers a video, whether or not one has been used.
  const bool videoLeft = !doubleReceive && _todayItem != day7;
  signObj->SetActive(canSign);
  doubleObj->SetActive(canSign && videoLeft);
  againObj->SetActive(!canSign && videoLeft);
  tipObj->SetActive(!canSign && !videoLeft);
}

}  // namespace barricade
