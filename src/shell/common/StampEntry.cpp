/*
 * Builds the entry from three tweens that share one delay, length and ease.
 */
#include "shell/common/StampEntry.h"

#include "engine/toolkit/Widget.h"
#include "engine/tween/WidgetTweens.h"

namespace barricade {
namespace {

constexpr float Beat = 0.3f;

// From() turns the given value into the start, so a fade "to" 0 begins at 0 and ends at the
// present alpha.
Tween AsEntry(const Tween& tween) { return tween.WithDelay(Beat).WithEase(Ease::OutCubic).InRealTime().From(); }

}  // namespace

void PlayStampEntry(Ref<CanvasGroup> content, Ref<SceneObject> title) {
  AsEntry(tween::Fade(content, 0, Beat));
  AsEntry(tween::LocalMoveX(content->Object(), 100, Beat));
  // Hidden during the delay, or the title would be seen at rest before it is stamped.
  title->SetActive(false);
  AsEntry(tween::Scale(title, 1.5f, Beat)).OnStart([title] { title->SetActive(true); });
}

}  // namespace barricade
