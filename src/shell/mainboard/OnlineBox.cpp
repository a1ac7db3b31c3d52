/*
 * Shows the time left until the next online box, or a lit button once none is left. Every change
 * the service reports redraws the button, and a tap opens the dialog.
 */
#include "shell/mainboard/OnlineBox.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Hud.h"
#include "model/economy/OnlineBoxService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/offers/OnlineBoxDialog.h"

namespace barricade {

void OnlineBox::Describe(Type<OnlineBox>& type) {
  type.Field("timeLabel", &OnlineBox::timeLabel)
      .Field("lightObj", &OnlineBox::lightObj)
      .Method("OnClick", &OnlineBox::OnClick);
}
REGISTER_COMPONENT(OnlineBox);

void OnlineBox::OnCreate() {
  Singleton::OnCreate();
  Services::OnlineBox().OnNextBoxTimeChanged.Subscribe(this, &OnlineBox::OnBoxTimeChange);
  // Draws the current state at once, without waiting for the next change.
  OnBoxTimeChange(Services::OnlineBox().NextBoxRemainTime());
}

// The object may switch itself off here, so the subscription is made at creation and not tied to
// being enabled.
void OnlineBox::OnBoxTimeChange(int64_t remainTime) {
  const bool open = remainTime <= 0;
  lightObj->SetActive(open);
  timeLabel->SetText(open ? LocalizedUtil::T(LString::ONLINEBOX_SHOWLIGHT) : TimeUtil::FormatTime(remainTime));
  // A new day's chain brings the button back.
  Object().SetActive(!Services::OnlineBox().CheckRewardIsOver());
}

void OnlineBox::OnClick() { OnlineBoxDialog::Show(); }

}  // namespace barricade
