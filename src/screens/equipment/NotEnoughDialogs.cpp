/*
 * Two dialogs that tell the player a currency has run out and lead to places where more can be
 * had. SparNotEnough serves both kinds of spar and fits its icon, text and buttons to the one that
 * is short, while TicketNotEnough has fixed content. The ways to the shop close the dialog and
 * open the matching tab; the others go back to the main board first.
 */
#include "screens/equipment/NotEnoughDialogs.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Gear.h"
#include "model/economy/Item.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "screens/shop/ShopDialog.h"
#include "screens/tasks/TaskDialog.h"
#include "shell/common/Views.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {

REGISTER_COMPONENT(SparNotEnough);
REGISTER_COMPONENT(TicketNotEnough);

void SparNotEnough::Describe(Type<SparNotEnough>& type) {
  type.Base<UIBehaviour>()
      .Field("sparIcon", &SparNotEnough::sparIcon)
      .Field("tipText", &SparNotEnough::tipText)
      .Field("toLevelBtn", &SparNotEnough::toLevelBtn)
      .Field("toExploreBtn", &SparNotEnough::toExploreBtn)
      .Method("OnUIShowArgs", &SparNotEnough::OnUIShowArgs)
      .Method("ToLevelClick", &SparNotEnough::ToLevelClick)
      .Method("ToLExploreClick", &SparNotEnough::ToLExploreClick)
      .Method("ToShop", &SparNotEnough::ToShop);
}

void SparNotEnough::Show(bool isAdvanceSpar) { OpenDialog<SparNotEnough>(isAdvanceSpar); }

void SparNotEnough::OnUIShowArgs(bool isAdvanceSpar) {
  sparIcon->SetSprite(Item::GetIcon(isAdvanceSpar ? ItemType::AdvanceSpar : ItemType::LowSpar));
  tipText->SetText(LocalizedUtil::T(isAdvanceSpar ? LString::UI_SPARNOTENOUGH_ONUISHOWARGS
                                                  : LString::UI_SPARNOTENOUGH_ONUISHOWARGS_1));
  // Exploring is offered only for advanced spar and only once the guide is complete. Low spar, or
  // advanced spar during the guide, gets the button to the levels, so exactly one of the two
  // shows.
  const bool explore = isAdvanceSpar && Services::Plot().CurrentGuide == GuideType::Complete;
  toExploreBtn->SetActive(explore);
  toLevelBtn->SetActive(!explore);
}

void SparNotEnough::ToLevelClick() { MainBoard::BackToBoard(); }

void SparNotEnough::ToLExploreClick() {
  // The board comes first, because the next line acts on it as if the player had tapped explore
  // there.
  MainBoard::BackToBoard();
  MainBoard::Ins()->OnExploreClick();
}

void SparNotEnough::ToShop() {
  // Closed before the shop opens, so that this notice does not stay beneath it.
  CloseThis();
  ShopDialog::Show(ShopDialog::SparTab);
}

void TicketNotEnough::Describe(Type<TicketNotEnough>& type) {
  type.Base<UIBehaviour>()
      .Method("OnToShop", &TicketNotEnough::OnToShop)
      .Method("OnToTask", &TicketNotEnough::OnToTask);
}

void TicketNotEnough::Show() { OpenDialog<TicketNotEnough>(); }

void TicketNotEnough::OnToShop() {
  CloseThis();
  ShopDialog::Show(ShopDialog::TicketTab);
}

void TicketNotEnough::OnToTask() {
  // Clears the way back to the board before the task dialog opens, so the tasks appear over the
  // board and not over the screen that ran short of tickets.
  MainBoard::BackToBoard();
  TaskDialog::Show();
}

}  // namespace barricade
