/*
 * Shows the kinds of equipment in a scrolling grid with one of them in detail, and opens the draw
 * dialog for either pool. SelectId links the two halves: SetCurrentEquip stores it along with the
 * detail, and a cell compares its own kind with it when it is filled. The draw screens reach this
 * dialog through Ins() to refresh it once pieces were added, and EquipIcon takes the colours of
 * the grades from it.
 */
#include "screens/equipment/EquipDialog.h"

#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Text.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "screens/equipment/EquipDrawDialog.h"
#include "screens/equipment/EquipIcon.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(EquipDialog);
REGISTER_COMPONENT(EquipItem);

void EquipDialog::Describe(Type<EquipDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("qualityColor", &EquipDialog::qualityColor)
      .Field("equipScroll", &EquipDialog::equipScroll)
      .Field("currentEquip", &EquipDialog::currentEquip)
      .Field("capacityAmount", &EquipDialog::capacityAmount)
      .Field("lowEquipCost", &EquipDialog::lowEquipCost)
      .Field("advanceEquipCost", &EquipDialog::advanceEquipCost)
      .Field("upProbText", &EquipDialog::upProbText)
      .Method("LowBtnClick", &EquipDialog::LowBtnClick)
      .Method("AdvanceBtnClick", &EquipDialog::AdvanceBtnClick);
}

void EquipDialog::Show() {
  if (!Ins()) OpenDialog<EquipDialog>();
}

void EquipDialog::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  lowEquipCost->SetText(std::to_string(EquipDrawDialog::Price(false, true).Amount));
  advanceEquipCost->SetText(std::to_string(EquipDrawDialog::Price(true, true).Amount));
  ResetScroll(true);
  SetCapacityAndUpProb();
}

void EquipDialog::ResetScroll(bool setCurrent) {
  const std::vector<EquipInfo*> kinds = Services::Equip().EquipInfos();
  // Needs at least one kind in the list, as front() of an empty vector is undefined.
  if (setCurrent) SelectId = kinds.front()->Data.EquipID;
  // A draw may have added to the kind that is selected.
  for (const EquipInfo* kind : kinds) {
    if (kind->Data.EquipID == SelectId) SetCurrentEquip(*kind);
  }
  // Comes after the selection is settled, so that the cells filled from here on compare with the
  // new SelectId.
  equipScroll->SetDatas(kinds);
}

void EquipDialog::SetCurrentEquip(const EquipInfo& info) {
  SelectId = info.Data.EquipID;
  // A kind that is not owned has no total to state yet, so its detail gives the value of the
  // complete set.
  currentEquip->SetEquip(info, info.IsOwn() ? EquipDescType::Total : EquipDescType::Max);
}

void EquipDialog::SetCapacityAndUpProb() {
  capacityAmount->SetText(Services::Equip().CapacityText());
  // The chance is a fraction: 0.025 reads as 2.5%.
  upProbText->SetText(ToText(Services::Equip().SRAppendProb * 100, "F1") + "%");
}

void EquipDialog::ShowNewPieces() {
  ResetScroll(false);
  SetCapacityAndUpProb();
}

void EquipDialog::LowBtnClick() { EquipDrawDialog::Show(false); }

void EquipDialog::AdvanceBtnClick() { EquipDrawDialog::Show(true); }

void EquipItem::Describe(Type<EquipItem>& type) {
  type.Field("equipIcon", &EquipItem::equipIcon).Method("OnClick", &EquipItem::OnClick);
}

void EquipItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  // The list may still move in the frame in which its dialog closes.
  if (!EquipDialog::Ins()) return;
  // The cast has to name EquipInfo* as it is in the vector given to SetDatas. Asking for the const
  // pointer would throw, although the field is one.
  _info = std::any_cast<EquipInfo*>(data);
  equipIcon->SetEquip(*_info, EquipDescType::One);
  equipIcon->SetIconGrey(!_info->IsOwn());
  equipIcon->SetSelect(_info->Data.EquipID == EquipDialog::Ins()->SelectId);
}

void EquipItem::OnClick() {
  EquipDialog::Ins()->SetCurrentEquip(*_info);
  // SetCurrentEquip touches only SelectId and the detail, so the cells must be refreshed for the
  // selection mark to move.
  EquipDialog::Ins()->RefreshScroll();
}

}  // namespace barricade
