/*
 * Sells places in the bag for diamonds, with the number chosen by slider or by buttons. Both
 * inputs meet in `SetAddCount`, which keeps the count and rewrites the two texts, and `OkClick`
 * charges for that same count.
 */
#include "screens/bag/PackageExtendDialog.h"

#include "engine/text/Format.h"
#include "engine/toolkit/Text.h"
#include "model/heroes/PackageService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "screens/bag/PackageExtendByAd.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(PackageExtendDialog);

void PackageExtendDialog::Describe(Type<PackageExtendDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("slider", &PackageExtendDialog::slider)
      .Field("countText", &PackageExtendDialog::countText)
      .Field("costText", &PackageExtendDialog::costText)
      .Method("SliderClick", &PackageExtendDialog::SliderClick)
      .Method("OnSliderChange", &PackageExtendDialog::OnSliderChange)
      .Method("OkClick", &PackageExtendDialog::OkClick)
      .Method("OnCloseClick", &PackageExtendDialog::OnCloseClick);
}

void PackageExtendDialog::Show() { OpenDialog<PackageExtendDialog>(); }

void PackageExtendDialog::OnUIShow(const Arguments& /*args*/) {
  _packageCount = Services::Package().PackageCount;
  // A bag already above the maximum gives 0 instead of a negative number, which `std::clamp` in
  // `SliderClick` could not take as its upper bound.
  _maxCanAddCount = std::max(MiscConfig::Get().MaxPackageCount - _packageCount, 0);
  // The slider counts places, not a share of them, so that no count is lost to rounding.
  slider->SetRange(0, static_cast<float>(_maxCanAddCount));
  // This counts as one press of the add button: it moves the choice up by one if there is room,
  // and fills both texts.
  SliderClick(true);
}

void PackageExtendDialog::SliderClick(bool add) {
  SetAddCount(std::clamp(_addCount + (add ? 1 : -1), 0, _maxCanAddCount));
  // The slider is moved without notice because the count is already set; a notice would come back
  // through `OnSliderChange`.
  slider->SetValueWithoutNotify(static_cast<float>(_addCount));
}

void PackageExtendDialog::OnSliderChange() { SetAddCount(Saturate(slider->Value())); }

void PackageExtendDialog::SetAddCount(int count) {
  _addCount = count;
  countText->SetText(Format("{0}/{1}", _packageCount + count, MiscConfig::Get().MaxPackageCount));
  costText->SetText(std::to_string(Price().Amount));
}

// The price is linear: 3 places at an `AdReward` of 50 cost 150 diamonds.
Item PackageExtendDialog::Price() const { return {ItemType::Diamond, _addCount * MiscConfig::Get().AdReward}; }

void PackageExtendDialog::OkClick() {
  // The zero test comes first, so an empty choice never reaches the payment. Places are unlocked
  // only once the payment has succeeded.
  if (_addCount == 0 || !PayOrToast(Price())) return;
  Services::Package().UnlockPackageCount(_addCount);
  CloseThis();
}

void PackageExtendDialog::OnCloseClick() {
  CloseThis();
  // Only leaving by the close button leads to the video offer; a purchase closes the dialog
  // without it. `Show` still decides whether the offer is due.
  PackageExtendByAd::Show();
}

}  // namespace barricade
