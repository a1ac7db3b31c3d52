/*
 * Shows a price and asks for confirmation. Show passes the price and the callback to OnUIShowArgs,
 * which keeps only the callback, and OnClick runs it and closes.
 */
#include "screens/hero/RefreshSkillDialog.h"

#include "engine/toolkit/Text.h"
#include "shell/common/Looks.h"
#include "shell/common/Views.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {

REGISTER_COMPONENT(RefreshSkillDialog);

void RefreshSkillDialog::Describe(Type<RefreshSkillDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("itemIcon", &RefreshSkillDialog::itemIcon)
      .Field("amountText", &RefreshSkillDialog::amountText)
      .Field("okBtn", &RefreshSkillDialog::okBtn)
      .Method("OnUIShowArgs", &RefreshSkillDialog::OnUIShowArgs)
      .Method("OnClick", &RefreshSkillDialog::OnClick);
}

void RefreshSkillDialog::Show(Item costItem, std::function<void()> cb) {
  OpenDialog<RefreshSkillDialog>(std::move(costItem), std::move(cb));
}

void RefreshSkillDialog::OnUIShowArgs(Item costItem, std::function<void()> cb) {
  _cb = std::move(cb);
  ShowAtOwnSize(*itemIcon, costItem.Icon());
  // Whether the player has enough is judged once, as the dialog opens.
  QuibGrey::SetBtnDisableGrey(*okBtn, costItem.IsEnough());
  amountText->SetText(CostText(costItem));
}

void RefreshSkillDialog::OnClick() {
  // The callback has to be set, since calling an empty std::function throws. It runs while the
  // dialog is still open.
  _cb();
  CloseThis();
}

}  // namespace barricade
