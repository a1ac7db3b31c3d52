/*
 * Shows a tip over the guide layer and, after the first rebirth, hands over to a pointer at the
 * board's crossBtn. The flag given to Show travels through ShowArgs to OnUIShowArgs, which brings
 * the board back if it is set, and OnBackClick reads it again on closing.
 */
#include "shell/guide/CrossPlot.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Guide.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "shell/common/Views.h"
#include "shell/guide/ClickByUnlock.h"
#include "shell/guide/ModPlot.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {

REGISTER_COMPONENT(CrossPlot);

void CrossPlot::Describe(Type<CrossPlot>& type) {
  type.Base<UIBehaviour>()
      .Field("content", &CrossPlot::content)
      .Method("OnUIShowArgs", &CrossPlot::OnUIShowArgs)
      .Method("OnBackClick", &CrossPlot::OnBackClick);
}

// ModPlot calls this at rebirths 1, 11, 21 and so on, with true only at 1.
void CrossPlot::Show(bool crossGuide) {
  ModPlot::Ins()->Overlay({Backdrop, "Plot/CrossPlot"}, ShowArgs(&CrossPlot::OnUIShowArgs, crossGuide));
}

void CrossPlot::OnUIShowArgs(bool crossGuide) {
  // Kept because the closing click brings no argument of its own.
  _crossGuide = crossGuide;
  content->SetText(Services::Plot().RandomCrossTip());
  if (crossGuide) MainBoard::BackToBoard();
}

void CrossPlot::OnBackClick() {
  CloseThis();
  if (_crossGuide)
    ClickByUnlock::Show(LocalizedUtil::T(LString::Cross_Guide_2), MainBoard::Ins()->crossBtn->Position());
}

}  // namespace barricade
