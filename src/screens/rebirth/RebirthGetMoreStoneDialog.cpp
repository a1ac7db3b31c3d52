/*
 * Shows the stone count it is given and, after a video, grants that amount once more and closes
 * itself.
 */
#include "screens/rebirth/RebirthGetMoreStoneDialog.h"

#include "client/host/EventManage.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Rebirth.h"
#include "model/economy/Item.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(RebirthGetMoreStoneDialog);

void RebirthGetMoreStoneDialog::Describe(Type<RebirthGetMoreStoneDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("desLabel", &RebirthGetMoreStoneDialog::desLabel)
      .Method("OnUIShowArgs", &RebirthGetMoreStoneDialog::OnUIShowArgs)
      .Method("OnAdClick", &RebirthGetMoreStoneDialog::OnAdClick);
}

void RebirthGetMoreStoneDialog::Show(int count) { OpenDialog<RebirthGetMoreStoneDialog>(count); }

void RebirthGetMoreStoneDialog::OnUIShowArgs(int count) {
  _stoneCount = count;
  desLabel->SetText(LocalizedUtil::T(LString::REBIRTHGETMORESTONEDIALOG_ONUISHOW, count));
  ReportVideo("RebirthExtraShow");
}

// Tied to closing rather than to the reward, so that declining the video ends the rebirth too.
// FinishRebirth leaves the event to this dialog.
void RebirthGetMoreStoneDialog::OnUIClose() { EventManage::RebirthDone().Trigger(); }

void RebirthGetMoreStoneDialog::OnAdClick() {
  OfferVideo(this, {.get = "RebirthExtraGet"}, [this] {
    Item(ItemType::IntensifyStone, _stoneCount).GetThis();
    Toast(LString::LEVELBOXMOD_SENDCURREWARD, _stoneCount);
    // Comes after the grant, so the stones are already there when closing announces the end of the
    // rebirth.
    CloseThis();
  });
}

}  // namespace barricade
