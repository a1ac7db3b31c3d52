/*
 * Takes the price of a draw, lets the box swell for a moment, and only then draws the picks and
 * hands them to EquipGetDialog. Between payment and picks the running swell_ tween is the sole
 * sign that a draw is owed. It is settled by OpenBox when the tween completes, or by OnUIClose if
 * the dialog goes first. Both take the picks through TakePicks, which reads the pool and the count
 * from _isAdvance and once_, so neither may change while the tween runs.
 */
#include "screens/equipment/EquipDrawDialog.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Gear.h"
#include "model/economy/CommonService.h"
#include "model/services/BeforeSave.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "screens/equipment/EquipDialog.h"
#include "screens/equipment/EquipGetDialog.h"
#include "screens/equipment/NotEnoughDialogs.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"
#include "ui/tween/UITweener.h"

namespace barricade {
namespace {

constexpr float SwollenBox = 1.2f;
constexpr float SwellSeconds = 1;

}  // namespace

REGISTER_COMPONENT(EquipDrawDialog);

void EquipDrawDialog::Describe(Type<EquipDrawDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("contentObj", &EquipDrawDialog::contentObj)
      .Field("boxTween", &EquipDrawDialog::boxTween)
      .Field("blockObj", &EquipDrawDialog::blockObj)
      .Field("costIcons", &EquipDrawDialog::costIcons)
      .Field("oneCostText", &EquipDrawDialog::oneCostText)
      .Field("fiveCostText", &EquipDrawDialog::fiveCostText)
      .Field("lowLooks", &EquipDrawDialog::lowLooks)
      .Field("advanceLooks", &EquipDrawDialog::advanceLooks)
      .Method("OnUIShowArgs", &EquipDrawDialog::OnUIShowArgs)
      .Method("OnDrawClick", &EquipDrawDialog::OnDrawClick);
}

void EquipDrawDialog::Show(bool isAdvanceDraw) { OpenDialog<EquipDrawDialog>(isAdvanceDraw); }

// Both the labels and the payment ask here, so the amount shown is the amount charged. The price
// for five is a config value of its own, not five times the single price.
Item EquipDrawDialog::Price(bool isAdvance, bool once) {
  const MiscConfig& config = MiscConfig::Get();
  if (isAdvance) return {ItemType::AdvanceSpar, once ? config.AdvanceEquipDrawOnce : config.AdvanceEquipDrawFive};
  return {ItemType::LowSpar, once ? config.LowEquipDrawOnce : config.LowEquipDrawFive};
}

void EquipDrawDialog::ReturnSpar(int reAmount, bool isAdvance) {
  if (reAmount < 1) return;
  // The worth is counted at the single price, also for picks from a draw of five. With a single
  // price of 10, a rate of 0.5 and 3 refunds the worth is 30 and 15 spar are returned.
  const auto worth = static_cast<float>(reAmount * Price(isAdvance, true).Amount);
  const int amount = Saturate(MiscConfig::Get().EquipReturnSparRate * worth);
  Services::Common().ChangeItemAmount(ItemType::AdvanceSpar, amount);
  Toast(isAdvance ? LString::UI_EQUIPDRAWDIALOG_ADVANCEBTNCLICK : LString::UI_EQUIPDRAWDIALOG_LOWBTNCLICK, amount);
}

void EquipDrawDialog::OnUIShowArgs(bool isAdvanceDraw) {
  _isAdvance = isAdvanceDraw;
  // A save must not hold the price without the picks.
  BeforeSave().Subscribe(this, [this] { swell_.Complete(); });
  blockObj->SetActive(false);
  oneCostText->SetText(std::to_string(Price(_isAdvance, true).Amount));
  fiveCostText->SetText(std::to_string(Price(_isAdvance, false).Amount));
  for (const Ref<Image>& costIcon : costIcons) costIcon->SetSprite(Price(_isAdvance, true).Icon());
  for (const Ref<SceneObject>& look : lowLooks) look->SetActive(!_isAdvance);
  for (const Ref<SceneObject>& look : advanceLooks) look->SetActive(_isAdvance);
}

// Undoes the hiding at the end of OpenBox, so the offer is back once the dialog with the picks is
// gone.
void EquipDrawDialog::OnUIResume(bool /*fromCover*/) { contentObj->SetActive(true); }

void EquipDrawDialog::OnUIClose() {
  // No running tween means that nothing is owed: either no draw was paid for, or OpenBox has
  // delivered it already.
  if (!swell_.IsRunning()) return;
  // Stops the tween without opening the box, since the picks are taken right below and must not be
  // drawn a second time.
  swell_.Kill();
  int refunds = 0;
  // The returned list is not needed, because the draw itself adds the pieces and only the refunds
  // remain to be settled.
  TakePicks(refunds);
  Toast(LString::EquipDraw_Get, LocalizedUtil::T(LString::EquipDraw_BaseReward));
  ReturnSpar(refunds, _isAdvance);
  // EquipGetDialog does this on its own close, but on this path it was never opened. The equipment
  // dialog has to be there still.
  EquipDialog::Ins()->ShowNewPieces();
}

void EquipDrawDialog::OnDrawClick(bool once) {
  // The blocker stops the pointer, but not a remote's confirm key.
  if (swell_.IsRunning()) return;
  if (!Pay(Price(_isAdvance, once))) return SparNotEnough::Show(_isAdvance);
  // Has to be stored before the tween starts, as TakePicks reads it when the box opens.
  once_ = once;
  // Resets the box to scale 1, so it must come before the tween that swells it to SwollenBox.
  SetShaking(true);
  swell_ = tween::Scale(boxTween->Object(), SwollenBox, SwellSeconds).WithEase(Ease::InOutQuad);
  swell_.OnComplete([this] { OpenBox(); });
}

void EquipDrawDialog::SetShaking(bool shaking) {
  blockObj->SetActive(shaking);
  boxTween->SetEnabled(shaking);
  // Reset on both calls: at the start for a clean swell from 1, at the end to take back the
  // swollen size and any tilt left by the shaking.
  boxTween->Object().SetLocalScale(Vec3(1));
  boxTween->Object().SetLocalRotation(NoRotation);
}

std::vector<EquipInfo*> EquipDrawDialog::TakePicks(int& refunds) const {
  EquipService& equip = Services::Equip();
  return _isAdvance ? equip.AdvanceDraw(once_, refunds) : equip.LowDraw(once_, refunds);
}

void EquipDrawDialog::OpenBox() {
  SetShaking(false);
  int refunds = 0;
  const EquipService::Picks picks = TakePicks(refunds);
  EquipService& equip = Services::Equip();
  // The bonus picks are only chosen here. They join the collection in EquipGetDialog, and only if
  // the player takes them.
  EquipGetDialog::Show(picks, _isAdvance ? equip.AdvanceExtraDraw(once_) : equip.LowExtraDraw(once_), _isAdvance);
  ReturnSpar(refunds, _isAdvance);
  contentObj->SetActive(false);
}

}  // namespace barricade
