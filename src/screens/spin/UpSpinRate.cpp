/*
 * Shows the current spin rate beside the next one and sells that step for diamonds. The opener
 * passes in two callbacks, through which a purchase hands back the new rate and then has the
 * opener's text redrawn.
 */
#include "screens/spin/UpSpinRate.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "model/services/MiscConfig.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(UpSpinRate);

void UpSpinRate::Describe(Type<UpSpinRate>& type) {
  type.Base<UIBehaviour>()
      .Field("leftValue", &UpSpinRate::leftValue)
      .Field("rightVal", &UpSpinRate::rightVal)
      .Field("costText", &UpSpinRate::costText)
      .Method("OnUIShowArgs", &UpSpinRate::OnUIShowArgs)
      .Method("OnBtnClick", &UpSpinRate::OnBtnClick);
}

void UpSpinRate::Show(float curRate, TextSetter setText, RateSetter setRate) {
  OpenDialog<UpSpinRate>(curRate, std::move(setText), std::move(setRate));
}

void UpSpinRate::OnUIShowArgs(float curRate, const TextSetter& setText, const RateSetter& setRate) {
  // With a current rate of 1 and a step of 0.5 the target is 1.5. No upper limit is applied here;
  // the opener checks it before showing the dialog.
  _toRate = curRate + MiscConfig::Get().AddSpinRate;
  _setText = setText;
  _setRate = setRate;
  leftValue->SetText(ToText(curRate, {}, Culture::Invariant()));
  rightVal->SetText(ToText(_toRate, {}, Culture::Invariant()));
  costText->SetText(Format("x{0}", MiscConfig::Get().UpSpinRateCost));
}

void UpSpinRate::OnBtnClick() {
  // When the payment fails, the dialog stays open and the rate is unchanged.
  if (!PayOrToast({ItemType::Diamond, MiscConfig::Get().UpSpinRateCost})) return;
  // The rate goes first, because the text callback reads the rate that this call stores.
  _setRate(_toRate);
  _setText();
  CloseThis();
  Toast(LString::UI_UPSPINRATE_ONBTNCLICK);
}

}  // namespace barricade
