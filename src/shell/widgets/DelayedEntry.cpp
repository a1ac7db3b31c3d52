/*
 * Each of these components starts one delayed tween in `OnStart` and keeps no further state.
 */
#include "shell/widgets/DelayedEntry.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/WidgetTweens.h"

namespace barricade {

void ButtonDelayShow::Describe(Type<ButtonDelayShow>& type) {
  type.Field("delayTime", &ButtonDelayShow::delayTime).Field("showTime", &ButtonDelayShow::showTime);
}
REGISTER_COMPONENT(ButtonDelayShow);

void ButtonDelayShow::OnStart() {
  // Scale zero hides the button during the delay while its object stays active. With the defaults
  // it is full size after 2 + 0.2 = 2.2 seconds.
  Object().SetLocalScale(Vec3(0));
  tween::Scale(Object(), 1.0f, showTime).WithDelay(delayTime);
}

void DelayBtn::Describe(Type<DelayBtn>& type) { type.Field("duration", &DelayBtn::duration); }
REGISTER_COMPONENT(DelayBtn);

void DelayBtn::OnStart() {
  Object().SetLocalScale(Vec3(0));
  // `OutBack` overshoots full size before it settles, which makes the pop.
  tween::Scale(Object(), 1.0f, 0.5f).WithEase(Ease::OutBack).WithDelay(duration).InRealTime();
}

void AutoDoText::Describe(Type<AutoDoText>& type) {
  type.Field("duration", &AutoDoText::duration).Field("delay", &AutoDoText::delay);
}
REGISTER_COMPONENT(AutoDoText);

void AutoDoText::OnStart() { tween::Reveal(Object().Get<Text>(), duration).WithDelay(delay).InRealTime(); }

}  // namespace barricade
