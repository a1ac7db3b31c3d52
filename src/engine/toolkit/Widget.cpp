/*
 * Registers the basic widgets and narrows the scope they hand down, where each step can only
 * restrict the clip and the blocking of raycasts further.
 */
#include "engine/toolkit/Widget.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/ScreenMapping.h"

namespace engine {

void WidgetScope::ClipTo(const AnchoredRect& rect) { clip = Intersection(clip, rect.ScreenRect()); }

void Widget::Describe(Type<Widget>& type) { type.Requires<AnchoredRect>(); }

AnchoredRect& Widget::Frame() const {
  // Looked up on first use and then kept.
  if (!frame_) frame_ = Object().GetOrAdd<AnchoredRect>();
  return *frame_;
}

void HitArea::Describe(Type<HitArea>& type) { type.Base<Widget>(); }
REGISTER_COMPONENT(HitArea);

void RectMask::Describe(Type<RectMask>& type) { type.Base<Widget>(); }
REGISTER_COMPONENT(RectMask);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Base<Widget>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Narrow(WidgetScope& scope) const {
  // Nested groups multiply: 0.5 within 0.5 gives 0.25. Once an ancestor stops blocking raycasts,
  // no descendant can turn that on again.
  scope.tint.a *= Clamp01(alpha);
  scope.blocksRaycasts = scope.blocksRaycasts && blocksRaycasts;
}

}  // namespace engine
