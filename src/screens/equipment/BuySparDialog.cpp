/*
 * Turns a chosen number of diamonds into low or advanced spar at the rate from MiscConfig.
 * Opening, adding and reducing all go through SetCost, which keeps the stored cost and both labels
 * in step, and BuyClick charges and pays out from that same cost.
 */
#include "screens/equipment/BuySparDialog.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/economy/Item.h"
#include "model/services/MiscConfig.h"
#include "shell/common/Looks.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(BuySparDialog);

void BuySparDialog::Describe(Type<BuySparDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("sparIcon", &BuySparDialog::sparIcon)
      .Field("amountText", &BuySparDialog::amountText)
      .Field("costText", &BuySparDialog::costText)
      .Method("OnUIShowArgs", &BuySparDialog::OnUIShowArgs)
      .Method("AddClick", &BuySparDialog::AddClick)
      .Method("ReduceClick", &BuySparDialog::ReduceClick)
      .Method("BuyClick", &BuySparDialog::BuyClick);
}

void BuySparDialog::Show(bool isAdvanceSpar) { OpenDialog<BuySparDialog>(isAdvanceSpar); }

void BuySparDialog::OnUIShowArgs(bool isAdvanceSpar) {
  _isAdvanceSpar = isAdvanceSpar;
  // Must be set before SetCost, because Amount() multiplies by it. At 3 spar per diamond the
  // opening cost of 50 shows 150, and one AddClick makes that 100 for 300.
  _costPer = isAdvanceSpar ? MiscConfig::Get().AdvanceSparPerDiamond : MiscConfig::Get().LowSparPerDiamond;
  ShowAtOwnSize(*sparIcon, Item::GetIcon(Spar()));
  SetCost(CostStep);
}

void BuySparDialog::SetCost(int diamonds) {
  _cost = diamonds;
  amountText->SetText(std::to_string(Amount()));
  costText->SetText(std::to_string(_cost));
}

void BuySparDialog::BuyClick() {
  // A failed payment gives no spar and leaves the dialog open at the chosen cost.
  if (!PayOrToast({ItemType::Diamond, _cost})) return;
  Item(Spar(), Amount()).GetThis();
  CloseThis();
}

}  // namespace barricade
