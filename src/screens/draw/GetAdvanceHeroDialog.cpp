/*
 * Shows a single drawn hero through the shared reveal and moves the guide on when closed.
 */
#include "screens/draw/GetAdvanceHeroDialog.h"

#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"

namespace barricade {

REGISTER_COMPONENT(GetAdvanceHeroDialog);

void GetAdvanceHeroDialog::Describe(Type<GetAdvanceHeroDialog>& type) {
  type.Base<DrawResultDialog>().Method("OnUIShowArgs", &GetAdvanceHeroDialog::OnUIShowArgs);
}

void GetAdvanceHeroDialog::Show(HeroPtr info) { OpenDialog<GetAdvanceHeroDialog>(std::move(info)); }

void GetAdvanceHeroDialog::OnUIClose() {
  // The base refreshes the main board's red points first; an override that left this out would
  // leave them stale.
  DrawResultDialog::OnUIClose();
  ModPlot::Ins()->CheckGuide(DrawGuideStep::CloseResearch);
}

}  // namespace barricade
