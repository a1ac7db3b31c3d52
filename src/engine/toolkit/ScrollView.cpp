/*
 * Scrolls a content rectangle behind a viewport. The offset is not stored but measured from where
 * the content lies, growing to the right and downwards from the top left. Dragging, a timed glide
 * and free coasting all move the content through SetOffset, which does not limit anything itself,
 * so callers bound the offset first. In the late update a drag takes precedence over a glide, and
 * a glide over coasting.
 */
#include "engine/toolkit/ScrollView.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Layout.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float Friction = 2.5f;
// Ten times the normal friction: at 60 frames a second, a fling beyond the end keeps about 66% of
// its speed per frame instead of 96%.
constexpr float FrictionOutOfBounds = 25;
constexpr float SpringRate = 12;
constexpr float VelocityTracking = 20;
// Exponential decay never quite reaches 0, so speeds and distances below these limits are cut to
// it.
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.5f;
// How much of the pointer's way the content follows just beyond its end.
constexpr float Give = 0.55f;
constexpr float WheelGlideSeconds = 0.15f;

// Content dragged beyond its end lags ever more, and never leaves a viewport of size `limit`.
Vec2 Resisted(Vec2 excess, Vec2 limit) { return excess * Give / (1.0f + glm::abs(excess) * Give / limit); }

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<Widget>()
      .Field("viewport", &ScrollView::viewport)
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("elastic", &ScrollView::elastic)
      .Field("inertia", &ScrollView::inertia)
      .Field("wheelStep", &ScrollView::wheelStep);
}
REGISTER_COMPONENT(ScrollView);

Vec2 ScrollView::Offset() const {
  if (!content) return {0, 0};
  const Rect view = Viewport().Area();
  const Vec2 position = content->Object().LocalPosition();
  const Vec2 scale = content->Object().LocalScale();
  const Rect area{position + content->Area().min * scale, content->Size() * scale};
  // Content whose left edge is 30 left of the view has an x offset of 30. The content's position
  // is compared directly with the view's area, so both must share the viewport's local space.
  return Vec2(view.min.x - area.min.x, area.Max().y - view.Max().y) * Axes();
}

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 step = (offset - Offset()) * Axes();
  // Moves by the difference, so the anchors need not be known. A larger offset shifts the content
  // left and up.
  if (content && step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(-step.x, step.y));
}

Vec2 ScrollView::MaxOffset() const {
  if (!content) return {0, 0};
  return glm::max(content->Size() * Vec2(content->Object().LocalScale()) - Viewport().Size(), 0.0f) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
  // Vertically 1 is the top: an offset of 150 out of 600 gives 0.75.
  return {InverseLerp(0, MaxOffset().x, Offset().x), 1 - InverseLerp(0, MaxOffset().y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // The largest offset depends on sizes that a pending layout may still change.
  Layout::Flush();
  StopMovement();
  SetOffset(MaxOffset() * Vec2(position.x, 1 - position.y));
}

void ScrollView::StopMovement() {
  velocity_ = {0, 0};
  glide_.reset();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  lastOffset_ = Offset();
  // Taken from where the button went down, so the content also catches up the distance the pointer
  // covered before the drag began.
  grip_ = lastOffset_ - PointerOffset(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 wanted = grip_ + PointerOffset(event.position);
  const Vec2 bounded = Bounded(wanted);
  // Worked out from the grip each time, so dragging back retraces the same way. Pulling 100 beyond
  // the end of a viewport of 400 moves the content by about 48. The minimum of 1 avoids dividing
  // by an empty viewport.
  SetOffset(elastic ? bounded + Resisted(wanted - bounded, glm::max(Viewport().Size(), 1.0f)) : bounded);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (dragging_) return;
  // A plain wheel also moves a view that only goes sideways.
  const Vec2 notches = vertical ? Vec2(event.wheel.x, -event.wheel.y) : Vec2(event.wheel.x - event.wheel.y, 0);
  // Adds to the target of a running glide, so quick notches add up instead of starting again from
  // the present offset.
  GlideTo((glide_ ? glide_->to : Offset()) + notches * wheelStep, WheelGlideSeconds);
}

void ScrollView::OnCreate() {
  const SceneObject& window = Viewport().Object();
  if (!content && window.ChildCount() > 0) content = window.Child(0).Get<AnchoredRect>();
}

void ScrollView::OnStart() {
  Layout::Flush();
  SetOffset(Bounded(Offset()));
}

void ScrollView::OnDisable() {
  // Otherwise a view disabled in the middle of a drag would still count as dragged when enabled
  // again.
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = std::min(Time::RealDelta(), Time::MaxDelta);
  if (seconds <= 0) return;
  if (dragging_) {
    const Vec2 offset = Offset();
    // Blends in a third of the newest speed at 60 frames a second, which smooths jitter and lets
    // the speed fade while the pointer rests.
    if (inertia) velocity_ = Lerp(velocity_, (offset - lastOffset_) / seconds, seconds * VelocityTracking);
    lastOffset_ = offset;
  } else if (glide_) {
    AdvanceGlide(seconds);
  } else {
    Coast(seconds);
  }
}

void ScrollView::GlideTo(Vec2 offset, float duration) {
  velocity_ = {0, 0};
  glide_ = Glide{Offset(), Bounded(offset), duration};
}

Vec2 ScrollView::PointerOffset(Vec2 pixel) const { return Viewport().ScreenToLocal(pixel) * Vec2(-1, 1) * Axes(); }

void ScrollView::AdvanceGlide(float seconds) {
  glide_->elapsed += seconds;
  // A duration of 0 ends at once without a division. Squaring what is left slows the arrival: half
  // the time covers 75% of the way.
  const float left = glide_->elapsed < glide_->duration ? 1 - glide_->elapsed / glide_->duration : 0;
  SetOffset(Lerp(glide_->from, glide_->to, 1 - left * left));
  if (left == 0) glide_.reset();
}

void ScrollView::Coast(float seconds) {
  const Vec2 moved = Offset() + velocity_ * seconds;
  const Vec2 bounded = Bounded(moved);
  // At rest within bounds, the content is left untouched. Outside them it goes on even without
  // speed, so that it springs back.
  if (velocity_ == Vec2(0) && moved == bounded) return;

  Vec2 excess = elastic ? (moved - bounded) * std::exp(-SpringRate * seconds) : Vec2(0);
  for (int axis = 0; axis < 2; ++axis) {
    // Each axis has its own friction, so overshooting on one does not brake the other.
    velocity_[axis] *= std::exp(-(moved[axis] == bounded[axis] ? Friction : FrictionOutOfBounds) * seconds);
    if (std::abs(velocity_[axis]) < RestingSpeed) velocity_[axis] = 0;
    if (std::abs(excess[axis]) < RestingDistance) excess[axis] = 0;
  }
  SetOffset(bounded + excess);
}

}  // namespace engine
