/*
 * Ties the clock, the fade from black and the replay of tweens to the moments at which a component
 * or view starts, opens, resumes or goes away. The components don't call one another; their
 * described fields decide what they do, and the two that replay tweens share one helper.
 */
#include "shell/common/ViewEffects.h"

#include "engine/base/Time.h"
#include "engine/reflect/Type.h"
#include "shell/common/Black.h"
#include "ui/tween/UITweener.h"

namespace barricade {

namespace {

constexpr float FadeSeconds = 0.5f;

void Replay(UITweener& tweener) {
  // Rewinding first lets a tweener that has already finished run again.
  tweener.ResetToBeginning();
  tweener.Play(true);
}

}  // namespace

REGISTER_COMPONENT(TimeScaleControl);
REGISTER_COMPONENT(UIFadeIn);
REGISTER_COMPONENT(TweenOnUIShow);
REGISTER_COMPONENT(TweenOnEnable);

void TimeScaleControl::Describe(Type<TimeScaleControl>& type) {
  type.Field("start", &TimeScaleControl::start)
      .Field("destroy", &TimeScaleControl::destroy)
      .Field("startScale", &TimeScaleControl::startScale)
      .Field("destroyScale", &TimeScaleControl::destroyScale);
}

void TimeScaleControl::OnStart() {
  if (start) Time::SetScale(startScale);
}

void TimeScaleControl::OnDestroy() {
  // The scale set here is the configured one, whatever was in force before OnStart.
  if (destroy) Time::SetScale(destroyScale);
}

void UIFadeIn::Describe(Type<UIFadeIn>& type) {
  type.Base<UIBehaviour>().Field("onlyOnResume", &UIFadeIn::onlyOnResume);
}

void UIFadeIn::OnUIShow(const Arguments& /*args*/) {
  // The flag silences only the fade on opening; OnUIResume doesn't consult it.
  if (!onlyOnResume) Black::FadeIn(FadeSeconds);
}

void UIFadeIn::OnUIResume(bool fromCover) {
  if (fromCover) Black::FadeIn(FadeSeconds);
}

void TweenOnUIShow::Describe(Type<TweenOnUIShow>& type) { type.Base<UIBehaviour>(); }

void TweenOnUIShow::OnUIShow(const Arguments& /*args*/) {
  for (const Ref<UITweener>& tweener : Object().GetAll<UITweener>()) Replay(*tweener);
}

void TweenOnEnable::OnEnable() {
  if (const Ref<UITweener> tweener = Object().Get<UITweener>()) Replay(*tweener);
}

}  // namespace barricade
