/*
 * Draws one battle pass node and handles claims of its two rewards. PassportItem takes its data
 * from the list and, while enabled, redraws the lock, the bar and both icons whenever the key
 * count changes. PassportIcon keeps no claimed flag and asks the passport service each time. A tap
 * that passes the checks goes straight to AddAward for the free reward, and through a video for
 * the advanced one.
 */
#include "screens/tasks/PassportItem.h"

#include "client/host/EventManage.h"
#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "model/progress/PassportService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Looks.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {

REGISTER_COMPONENT(PassportIcon);
REGISTER_COMPONENT(PassportItem);

void PassportIcon::Describe(Type<PassportIcon>& type) {
  type.Field("icon", &PassportIcon::icon)
      .Field("countLabel", &PassportIcon::countLabel)
      .Field("getMask", &PassportIcon::getMask)
      .Field("getTextObj", &PassportIcon::getTextObj)
      .Field("fx", &PassportIcon::fx)
      .Field("isAdvanced", &PassportIcon::isAdvanced)
      .Method("OnIconClick", &PassportIcon::OnIconClick);
}

// Runs again at each key change, not just once. The key count must be stored before ShowState, as
// both state checks compare against it.
void PassportIcon::Init(const PassportData& data) {
  keyCount_ = data.KeyCount;
  // One class serves both tracks; isAdvanced picks the award here, the claim record and whether a
  // video is needed.
  _passAward = isAdvanced ? data.AdvanceAward : data.FreeAward;
  countLabel->SetText(AmountText(_passAward));
  icon->SetSprite(_passAward.Icon());
  ShowState();
}

// The order of the checks decides which message is shown: already claimed, then season over, then
// too few keys.
void PassportIcon::OnIconClick() {
  if (IsClaimed()) return Toast(LString::UI_PASSPORTICON_ONICONCLICK);
  if (Services::Passport().PassportResetTime < TimeUtil::Timestamp()) {
    return Toast(LString::UI_PASSPORTICON_ONICONCLICK_1);
  }
  if (!IsReached()) return Toast(LString::UI_PASSPORTICON_ONICONCLICK_2);
  if (!isAdvanced) return AddAward();
  OfferVideo(this, {"PassportClick", "PassportGet"}, [this] { AddAward(); });
}

bool PassportIcon::IsClaimed() const { return Services::Passport().GetPassPortState(keyCount_, isAdvanced); }

bool PassportIcon::IsReached() const { return Services::Passport().KeysCount >= keyCount_; }

void PassportIcon::ShowState() {
  getMask->SetActive(IsClaimed());
  getTextObj->SetActive(IsReached() && !IsClaimed());
  // Stays on for an unclaimed reward even when its node has not been reached.
  if (fx) fx->SetActive(!IsClaimed());
}

// The claim is checked again because a video may lie between the tap and this call, and a repeated
// callback must not give the award twice.
void PassportIcon::AddAward() {
  if (IsClaimed()) return;
  GetItemDialog::Show({_passAward});
  // A season that began during the video keeps its own reward.
  if (IsReached()) Services::Passport().ChangePassPortState(keyCount_, isAdvanced);
  ShowState();
  StatEvent::Task.Trigger({{isAdvanced ? "AdvanceReward" : "NormalReward", Format("key_{0}", keyCount_)}});
}

void PassportItem::Describe(Type<PassportItem>& type) {
  type.Field("nodeLabel", &PassportItem::nodeLabel)
      .Field("lockObj", &PassportItem::lockObj)
      .Field("unLockObj", &PassportItem::unLockObj)
      .Field("freePassportIcon", &PassportItem::freePassportIcon)
      .Field("advancedPassportIcon", &PassportItem::advancedPassportIcon)
      .Field("sliderImg", &PassportItem::sliderImg);
}

// Data of another type makes any_cast throw std::bad_any_cast. The node has to be stored before
// SetSliderProgress, which reads it.
void PassportItem::SetData(const std::any& data, int index) {
  _passportData = std::any_cast<PassportData>(data);
  _itemIndex = index;
  nodeLabel->SetText(ToText(_passportData->KeyCount));
  SetSliderProgress();
}

// The handler needs a node to work on: without one, value() throws std::bad_optional_access, so
// SetData has to come before the first key change.
void PassportItem::OnEnable() { EventManage::PassportKeysChanged().Register(this, &PassportItem::SetSliderProgress); }

void PassportItem::OnDisable() { EventManage::PassportKeysChanged().Remove(this); }

void PassportItem::SetSliderProgress() {
  constexpr int KeysBetweenNodes = 100;
  const int keys = Services::Passport().KeysCount;
  const bool reached = keys >= _passportData.value().KeyCount;
  lockObj->SetActive(!reached);
  unLockObj->SetActive(reached);
  // Each node owns a stretch of 100 keys that starts at its index times 100. With 250 keys, index
  // 1 gets 1.5, index 2 gets 0.5 and index 3 gets -0.5, so the quotient leaves the 0 to 1 range
  // for nodes well passed or not yet begun.
  sliderImg->SetFillAmount(static_cast<float>(keys - _itemIndex * KeysBetweenNodes) / KeysBetweenNodes);
  freePassportIcon->Init(*_passportData);
  advancedPassportIcon->Init(*_passportData);
}

}  // namespace barricade
