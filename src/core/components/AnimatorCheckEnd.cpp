/*
 * Compares the animator's time with that of the last frame to raise one event per cycle.
 */
#include "core/components/AnimatorCheckEnd.h"

#include "engine/reflect/Type.h"

namespace barricade {

void AnimatorCheckEnd::Describe(Type<AnimatorCheckEnd>& type) { type.Field("animator", &AnimatorCheckEnd::animator); }

void AnimatorCheckEnd::OnStart() {
  if (!animator) animator = Object().Get<Animator>();
}

void AnimatorCheckEnd::OnUpdate() {
  constexpr float NearlyOver = 0.9f;
  const AnimatorState state = animator->CurrentState();
  const float cycle = std::floor(state.normalizedTime);
  // The whole part counts finished cycles. A jump from 0.85 to 1.05 misses the last tenth, but the
  // whole part rises from 0 to 1.
  const bool atEnd = state.normalizedTime - cycle >= NearlyOver || cycle > std::floor(_lastNormalizedTime);
  _lastNormalizedTime = state.normalizedTime;
  // At 0.92, 0.97 and 1.02 `atEnd` stays true, so only the first raises the event.
  const bool alreadyTold = std::exchange(thisAnimAlreadyEnd, atEnd);
  if (atEnd && !alreadyTold) OnAnimatorStateEnd.Raise(state, animator->CurrentClip());
}

REGISTER_COMPONENT(AnimatorCheckEnd);

}  // namespace barricade
