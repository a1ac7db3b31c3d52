/*
 * Offers the boost by two roads, a video or a diamond payment, which meet in AddTime. That method
 * grants the period and closes the dialog, and each road then reports its own way of opening.
 */
#include "shell/offers/DoubleAttackDialog.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "model/economy/DoubleAttackService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/common/Ads.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(DoubleAttackDialog);

void DoubleAttackDialog::Describe(Type<DoubleAttackDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("timeText", &DoubleAttackDialog::timeText)
      .Field("diamondAmount", &DoubleAttackDialog::diamondAmount)
      .Method("AdClick", &DoubleAttackDialog::AdClick)
      .Method("DiamondClick", &DoubleAttackDialog::DiamondClick);
}

void DoubleAttackDialog::Show() { OpenDialog<DoubleAttackDialog>(); }

void DoubleAttackDialog::OnUIShow(const Arguments& /*args*/) {
  timeText->SetText(TimeUtil::FormatTime(MiscConfig::DoubleAttackTime()));
  diamondAmount->SetText(std::to_string(Cost));
}

void DoubleAttackDialog::AdClick() {
  // The time is granted inside the callback, so the click alone gives nothing.
  OfferVideo(this, {"DoubleAttackClick", "DoubleAttackGet"}, [this] {
    AddTime();
    StatEvent::DoubleAttack.Trigger({{"OpenType", "ByAd"}});
  });
}

void DoubleAttackDialog::DiamondClick() {
  // A refused payment leaves the dialog open and grants nothing, so the player can still choose
  // the video.
  if (!PayOrToast({ItemType::Diamond, Cost})) return;
  AddTime();
  StatEvent::DoubleAttack.Trigger({{"OpenType", "ByDiamond"}});
}

// Reads the same setting that OnUIShow displayed, so the period granted matches the one on the
// label.
void DoubleAttackDialog::AddTime() {
  Services::DoubleAttack().AddDoubleAttackTime(MiscConfig::DoubleAttackTime());
  CloseThis();
}

}  // namespace barricade
