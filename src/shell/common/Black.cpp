/*
 * Runs the screen's fades on one cover object, which is active only during a fade. Both kinds
 * start with Begin and finish with EndByClearing.
 */
#include "shell/common/Black.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Widget.h"
#include "engine/tween/WidgetTweens.h"

namespace barricade {

REGISTER_COMPONENT(Black);

void Black::Describe(Type<Black>& type) { type.Field("canvasGroup", &Black::canvasGroup); }

void Black::FadeIn(float duration, Action onFadeIn) {
  Black& cover = *Ins();
  cover.Begin(1);
  cover.EndByClearing(duration, std::move(onFadeIn));
}

void Black::FadeOutIn(float duration, Action onFadeOut, Action onFadeIn) {
  Black& cover = *Ins();
  cover.Begin(0);
  // With a duration of 1, the cover darkens for 0.5 and clears for 0.5, with onFadeOut run between
  // them at full black.
  cover._seq.Append(tween::Fade(cover.canvasGroup, 1, duration * 0.5f));
  if (onFadeOut) cover._seq.AppendCall(std::move(onFadeOut));
  cover.EndByClearing(duration * 0.5f, std::move(onFadeIn));
}

void Black::OnCreate() {
  Singleton::OnCreate();
  Object().SetActive(false);
}

void Black::Begin(float alpha) {
  // Callbacks still waiting in the old sequence are dropped with it.
  _seq.Kill();
  _seq = Sequence(this);
  Object().SetActive(true);
  canvasGroup->alpha = alpha;
}

void Black::EndByClearing(float duration, Action onClear) {
  _seq.Append(tween::Fade(canvasGroup, 0, duration)).AppendCall([this, onClear] {
    // Hidden before the callback, so that a new fade started there keeps its cover.
    Object().SetActive(false);
    if (onClear) onClear();
  });
}

}  // namespace barricade
