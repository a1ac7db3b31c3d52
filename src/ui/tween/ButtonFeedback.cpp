/*
 * Answers pointer events with short tweens. Each event goes through `MoveTo`, which first makes
 * sure that the rest pose is known and then asks the subclass for a tween. The subclass alone
 * decides how a pose combines with the rest pose it has stored.
 */
#include "ui/tween/ButtonFeedback.h"

#include "ui/tween/TransformTweens.h"

namespace barricade {

REGISTER_COMPONENT(UIButtonScale);
REGISTER_COMPONENT(UIButtonOffset);
REGISTER_COMPONENT(UIButtonRotation);
REGISTER_COMPONENT(UIButtonActivate);

void ButtonFeedback::Describe(Type<ButtonFeedback>& type) {
  type.Field("tweenTarget", &ButtonFeedback::tweenTarget)
      .Field("hover", &ButtonFeedback::hover)
      .Field("pressed", &ButtonFeedback::pressed)
      .Field("duration", &ButtonFeedback::duration);
}

void ButtonFeedback::OnStart() {
  // Both the engine and `MoveTo` call this, and only the first call may record: later the target
  // may be halfway through a tween, and that pose would become the rest pose.
  if (std::exchange(mStarted, true)) return;
  if (!tweenTarget) tweenTarget = Object();
  RememberRest();
}

void ButtonFeedback::OnDisable() {
  if (hasMoved_ && tweenTarget) MoveTo(std::nullopt, 0);
  // Cleared last, because `MoveTo` has just set it again.
  hasMoved_ = false;
}

void ButtonFeedback::MoveTo(std::optional<Vec3> pose, float seconds) {
  OnStart();  // the pointer is handled earlier in the frame than the start hooks
  hasMoved_ = true;
  BeginTween(pose, seconds)->easeType = EaseType::linear;
}

void UIButtonScale::Describe(Type<UIButtonScale>& type) {
  type.Base<ButtonFeedback>().Field("originOne", &UIButtonScale::originOne);
}

Ref<UITweener> UIButtonScale::BeginTween(std::optional<Vec3> pose, float seconds) {
  return TweenScale::Begin(*tweenTarget, seconds, pose.value_or(mScale));
}

void UIButtonOffset::Describe(Type<UIButtonOffset>& type) { type.Base<ButtonFeedback>(); }

void UIButtonOffset::RememberRest() { mPos = TweenPosition::LocalValueOf(*tweenTarget); }

Ref<UITweener> UIButtonOffset::BeginTween(std::optional<Vec3> pose, float seconds) {
  // Counts from the stored rest position, not the current one, so repeated presses do not add up:
  // resting at (10, 5, 0), an offset of (2, -2, 0) leads to (12, 3, 0) each time.
  return TweenPosition::Begin(*tweenTarget, seconds, mPos + pose.value_or(Vec3(0)));
}

void UIButtonRotation::Describe(Type<UIButtonRotation>& type) { type.Base<ButtonFeedback>(); }

Ref<UITweener> UIButtonRotation::BeginTween(std::optional<Vec3> pose, float seconds) {
  return TweenRotation::Begin(*tweenTarget, seconds, mRot * FromEuler(pose.value_or(Vec3(0))));
}

void UIButtonActivate::Describe(Type<UIButtonActivate>& type) {
  type.Field("target", &UIButtonActivate::target).Field("state", &UIButtonActivate::state);
}

void UIButtonActivate::OnPointerClick(const PointerEvent& /*event*/) {
  if (target) target->SetActive(state);
}

}  // namespace barricade
