/*
 * Presents the current box of OnlineBoxService and follows its timer while open. The service owns
 * the box, the remaining time and the reward, and the dialog keeps no copy of them. Level changes
 * redraw the box and timer events redraw the label. Both buttons ask the service whether the box
 * is due before they lead to Take, one directly and the other after a video.
 */
#include "shell/offers/OnlineBoxDialog.h"

#include "client/host/EventManage.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Offers.h"
#include "model/economy/CommonService.h"
#include "model/economy/OnlineBoxService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"
#include "model/upgrades/EquipService.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

// The equipment gain is applied first, and the result is then read by kind: as a number of kills
// to convert into coins, as seconds of a boost, or as a plain count.
std::string AmountText(const OnlineBoxData& box) {
  const int amount = Services::Equip().ApplyGain(EquipGainType::OnlineReward, box.Val);
  switch (box.ItemType) {
    case OnlineBoxAwardType::Coin:
      return "x" + Utils::FormatBigInt(Services::Common().CoinsForKills(amount));
    case OnlineBoxAwardType::AutoMerge:
    case OnlineBoxAwardType::DoublePower:
      return fmt::format("+{}s", amount);
    case OnlineBoxAwardType::Diamond:
    case OnlineBoxAwardType::LowSpar:
    case OnlineBoxAwardType::AdvanceSpar:
    case OnlineBoxAwardType::SkillStone:
      return fmt::format("x{}", amount);
  }
  // Reached only by a value outside the cases above. The switch has no default, so compilers can
  // warn when a new kind is added without its case.
  throw std::out_of_range(fmt::format("Online box {} holds an unknown reward", box.ID));
}

// Asks the service at the moment of the click, so the answer does not depend on how fresh the
// label is.
bool OpenOrToast() {
  const bool open = Services::OnlineBox().NextBoxRemainTime() <= 0;
  if (!open) Toast(LString::UI_ONLINEBOXDIALOG_CHECKTIMEARRIVED);
  return open;
}

}  // namespace

REGISTER_COMPONENT(OnlineBoxDialog);

void OnlineBoxIcon::Describe(Type<OnlineBoxIcon>& type) {
  type.Field("OnlineBoxAwardType", &OnlineBoxIcon::OnlineBoxAwardType).Field("obj", &OnlineBoxIcon::obj);
}

void OnlineBoxDialog::Describe(Type<OnlineBoxDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("desLabel", &OnlineBoxDialog::desLabel)
      .Field("countLabel", &OnlineBoxDialog::countLabel)
      .Field("BoxIcons", &OnlineBoxDialog::BoxIcons)
      .Method("OnGetClick", &OnlineBoxDialog::OnGetClick)
      .Method("AdClick", &OnlineBoxDialog::AdClick);
}

void OnlineBoxDialog::Show() { OpenDialog<OnlineBoxDialog>(); }

void OnlineBoxDialog::OnUIShow(const Arguments& /*args*/) {
  Services::OnlineBox().OnNextBoxTimeChanged.Subscribe(this, &OnlineBoxDialog::ShowRemainingTime);
  EventManage::MaxLevelChange().Register(this, &OnlineBoxDialog::ShowBox);
  // The events report only later changes, so the first state has to be drawn by hand.
  ShowBox();
  ShowRemainingTime(Services::OnlineBox().NextBoxRemainTime());
}

void OnlineBoxDialog::OnUIClose() {
  Services::OnlineBox().OnNextBoxTimeChanged.Unsubscribe(this);
  EventManage::MaxLevelChange().Remove(this);
}

void OnlineBoxDialog::ShowBox() {
  const OnlineBoxData& box = Services::OnlineBox().GetCurAwardBoxData();
  for (const OnlineBoxIcon& icon : BoxIcons) icon.obj->SetActive(icon.OnlineBoxAwardType == box.ItemType);
  countLabel->SetText(AmountText(box));
}

// Zero and negative seconds both read as ready, the same limit that OpenOrToast uses.
void OnlineBoxDialog::ShowRemainingTime(int64_t seconds) {
  desLabel->SetText(
      seconds > 0 ? LocalizedUtil::T(LString::UI_ONLINEBOXDIALOG_ONNEXTREMAINTIMECHANGED, TimeUtil::FormatTime(seconds))
                  : LocalizedUtil::T(LString::OnlineBoxDialog_Ready));
}

void OnlineBoxDialog::OnGetClick() {
  if (OpenOrToast()) Take(false);
}

void OnlineBoxDialog::AdClick() {
  // The time is tested before the video is offered, so nobody watches one for a box that is not
  // due yet.
  if (OpenOrToast()) OfferVideo(this, {"OnlineBoxClick", "OnlineBoxGet"}, [this] { Take(true); });
}

// Passes on only whether to double; the service determines the reward itself. The label shows the
// amount before doubling.
void OnlineBoxDialog::Take(bool doubled) {
  CloseThis();
  Services::OnlineBox().SendCurReward(doubled);
}

}  // namespace barricade
