/*
 * Tweens a vector that subclasses expose through Value and SetValue, here a local position or
 * scale. OnStart builds the whole tween from the described fields, and the component disables
 * itself on completion.
 */
#include "shell/common/STween.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(DoPosition);
REGISTER_COMPONENT(DoScale);

void STween::Describe(Type<STween>& type) {
  type.Field("from", &STween::from)
      .Field("to", &STween::to)
      .Field("easeType", &STween::easeType)
      .Field("duration", &STween::duration)
      .Field("delay", &STween::delay)
      .Field("ignoreScale", &STween::ignoreScale)
      .Field("isLoop", &STween::isLoop)
      .Field("loopType", &STween::loopType)
      .Field("loopCount", &STween::loopCount);
}

void STween::OnStart() {
  // Set before the delay, so the object already waits at `from`.
  SetValue(from);
  // Without isLoop the tween runs once, whatever loopCount says. A negative delay counts as 0.
  tween::Property(Ref<STween>(this), &STween::Value, &STween::SetValue, to, duration)
      .WithEase(easeType)
      .InRealTime(ignoreScale)
      .WithDelay(std::max(delay, 0.0f))
      .WithLoops(isLoop ? loopCount : 1, loopType)
      .OnComplete([this] { SetEnabled(false); });
}

void DoPosition::Describe(Type<DoPosition>& type) { type.Base<STween>(); }

void DoScale::Describe(Type<DoScale>& type) { type.Base<STween>(); }

}  // namespace barricade
