/*
 * Presents the picks of a draw beside a set of bonus picks, with one icon at a time selected and
 * described in the shared labels. The base picks are in the collection before this opens, so
 * BaseClick merely finishes, while ExtraClick goes through a video to TakeExtras, which adds the
 * bonus picks first. Both ways end in Finish, and any close refreshes the equipment dialog
 * underneath.
 */
#include "screens/equipment/EquipGetDialog.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Gear.h"
#include "model/upgrades/EquipInfo.h"
#include "screens/equipment/EquipDialog.h"
#include "screens/equipment/EquipDrawDialog.h"
#include "screens/equipment/EquipIcon.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

void ShowPicks(const std::vector<Ref<EquipIcon>>& icons, const EquipGetDialog::Picks& picks) {
  for (size_t i = 0; i < icons.size(); ++i) {
    // Spare icons are switched off: with five icons and one pick, the first shows and the other
    // four are hidden. Picks beyond the number of icons are not shown.
    icons[i]->Object().SetActive(i < picks.size());
    if (i < picks.size()) icons[i]->SetEquip(*picks[i], EquipDescType::One);
  }
}

}  // namespace

REGISTER_COMPONENT(EquipGetDialog);

void EquipGetDialog::Describe(Type<EquipGetDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("nameText", &EquipGetDialog::nameText)
      .Field("descText", &EquipGetDialog::descText)
      .Field("equipIcons", &EquipGetDialog::equipIcons)
      .Field("extraEquipIcons", &EquipGetDialog::extraEquipIcons)
      .Method("OnUIShowArgs", &EquipGetDialog::OnUIShowArgs)
      .Method("SetCurrent", &EquipGetDialog::SetCurrent)
      .Method("BaseClick", &EquipGetDialog::BaseClick)
      .Method("ExtraClick", &EquipGetDialog::ExtraClick);
}

void EquipGetDialog::Show(const Picks& list, const Picks& extraList, bool isAdvanceDraw) {
  OpenDialog<EquipGetDialog>(list, extraList, isAdvanceDraw);
}

void EquipGetDialog::OnUIShowArgs(const Picks& list, const Picks& extraList, bool isAdvanceDraw) {
  _list = list;
  _extraList = extraList;
  _isAdvanceDraw = isAdvanceDraw;
  ShowPicks(equipIcons, _list);
  ShowPicks(extraEquipIcons, _extraList);
  // Comes after ShowPicks and needs at least one base pick, since it looks up entry 0 of _list.
  SetCurrent(0);
}

void EquipGetDialog::OnUIClose() { EquipDialog::Ins()->ShowNewPieces(); }

void EquipGetDialog::SetCurrent(int index) {
  // The bonus part starts after the base icons, not after the base picks. With five base icons,
  // index 6 is the second bonus pick even if the draw gave only one piece.
  const int extraIndex = index - static_cast<int>(equipIcons.size());
  const Ref<EquipIcon> current = extraIndex < 0 ? equipIcons.at(index) : extraEquipIcons.at(extraIndex);
  // Lends the dialog's labels to the selected icon, so that its own SetNameAndDesc writes into
  // them.
  current->nameText = nameText;
  current->descText = descText;
  current->titleColor = true;
  current->SetNameAndDesc(*(extraIndex < 0 ? _list.at(index) : _extraList.at(extraIndex)), EquipDescType::One);
  for (const Ref<EquipIcon>& icon : equipIcons) icon->SetSelect(icon == current);
  for (const Ref<EquipIcon>& icon : extraEquipIcons) icon->SetSelect(icon == current);
}

void EquipGetDialog::BaseClick() { Finish(LString::EquipDraw_BaseReward, "NormalGet"); }

void EquipGetDialog::ExtraClick() {
  OfferVideo(this, {"EquipExtraClick", "EquipExtraGet"}, [this] { TakeExtras(); });
}

void EquipGetDialog::TakeExtras() {
  int refunds = 0;
  for (EquipInfo* pick : _extraList) {
    // AddAmount tells whether the piece found room. Three bonus picks of which two are turned down
    // give two refunds, paid back in one sum below.
    if (!pick->AddAmount(1)) ++refunds;
  }
  EquipDrawDialog::ReturnSpar(refunds, _isAdvanceDraw);
  Finish(LString::EquipDraw_AllReward, "ByAd");
}

void EquipGetDialog::Finish(std::string_view rewardKey, std::string_view how) {
  CloseThis();
  Toast(LString::EquipDraw_Get, LocalizedUtil::T(rewardKey));
  const std::string pool = _isAdvanceDraw ? "Advance" : "Low";
  // Joins pool and size, as in AdvanceOne or LowFive, with the way the reward was taken as the
  // value. Every size other than one counts as five.
  StatEvent::Equip.Trigger({{pool + (_list.size() == 1 ? "One" : "Five"), how}});
}

}  // namespace barricade
