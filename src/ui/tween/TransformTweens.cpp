/*
 * Each tween here turns the eased factor handed over by its base class into a pose or size and
 * writes that to its own object. The `Begin` methods get a restarted tween from
 * `UITweener::Begin`, set its ends, and let `EndIfInstant` jump to the end when there is no
 * duration to play. From then on the base class drives `OnSample`. In the value tweens `value` and
 * `SetValue` have to mean the same quantity, because the start is read through the one and written
 * back through the other.
 */
#include "ui/tween/TransformTweens.h"

namespace barricade {

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenWidth);
REGISTER_COMPONENT(TweenHeight);
REGISTER_COMPONENT(TweenTransform);

void TweenPosition::Describe(Type<TweenPosition>& type) {
  type.Base<ValueTweener>().Field("worldSpace", &TweenPosition::worldSpace).Field("notQuib", &TweenPosition::notQuib);
}

Ref<TweenPosition> TweenPosition::Begin(SceneObject& go, float duration, Vec3 pos, bool isWorldSpace) {
  const Ref<TweenPosition> tween = UITweener::Begin<TweenPosition>(go, duration);
  // Set before `value` is called, which picks the space to read the start in by this flag.
  tween->worldSpace = isWorldSpace;
  return Aim(tween, tween->value(), pos);
}

Vec3 TweenPosition::LocalValueOf(const SceneObject& object) {
  const Ref<AnchoredRect> rect = object.Get<AnchoredRect>();
  // An anchored position has two axes, so z reads as 0.
  return rect ? Vec3(rect->AnchoredPosition(), 0) : object.LocalPosition();
}

Vec3 TweenPosition::value() const {
  if (worldSpace) return Object().Position();
  return notQuib ? Object().LocalPosition() : LocalValueOf(Object());
}

void TweenPosition::SetValue(Vec3 position) {
  if (worldSpace) return Object().SetPosition(position);
  // The same order of choice as in `value`: world space first, then `notQuib`, then the anchored
  // position where there is a rectangle. If the two differed, a play would start with a jump.
  const Ref<AnchoredRect> rect = notQuib ? nullptr : Object().Get<AnchoredRect>();
  rect ? rect->SetAnchoredPosition(position) : Object().SetLocalPosition(position);
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
  type.Base<ValueTweener>().Field("worldSpace", &TweenRotation::worldSpace);
}

Ref<TweenRotation> TweenRotation::Begin(SceneObject& go, float duration, Quat rot, bool isWorldSpace) {
  const Ref<TweenRotation> tween = UITweener::Begin<TweenRotation>(go, duration);
  tween->worldSpace = isWorldSpace;
  // A rotation has no memory of whole turns, so a tilt from 0 to -5 degrees must not become one to 355.
  const Vec3 start = tween->value();
  Vec3 end = ToEuler(rot);
  // Each end is written as the start plus the shortest turn, even if it leaves the usual range. A
  // start of 350 and an end of 10 give 350 + 20 = 370, so the plain blend turns 20 degrees on
  // instead of 340 back.
  for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + DeltaAngle(start[axis], end[axis]);
  return Aim(tween, start, end);
}

void TweenScale::Describe(Type<TweenScale>& type) {
  type.Base<ValueTweener>().Field("updateTable", &TweenScale::updateTable);
}

Ref<TweenScale> TweenScale::Begin(SceneObject& go, float duration, Vec3 scale) {
  return BeginFromCurrent<TweenScale>(go, duration, scale);
}

void TweenLength::Describe(Type<TweenLength>& type) {
  type.Base<ValueTweener>().Field("updateTable", &TweenLength::updateTable);
}

// The object must carry an `AnchoredRect`. Axis 0 is the width and axis 1 the height.
int TweenLength::value() const { return Saturate(Object().Get<AnchoredRect>()->SizeDelta()[axis_]); }

void TweenLength::SetValue(int length) {
  const Ref<AnchoredRect> rect = Object().Get<AnchoredRect>();
  // Reads the whole size and replaces one axis, so a width and a height tween can run on one
  // widget without undoing each other.
  Vec2 size = rect->SizeDelta();
  size[axis_] = static_cast<float>(length);
  rect->SetSizeDelta(size);
}

void TweenWidth::Describe(Type<TweenWidth>& type) { type.Base<TweenLength>(); }

Ref<TweenWidth> TweenWidth::Begin(AnchoredRect& rect, float duration, int width) {
  return BeginFromCurrent<TweenWidth>(rect.Object(), duration, width);
}

void TweenHeight::Describe(Type<TweenHeight>& type) { type.Base<TweenLength>(); }

Ref<TweenHeight> TweenHeight::Begin(AnchoredRect& rect, float duration, int height) {
  return BeginFromCurrent<TweenHeight>(rect.Object(), duration, height);
}

void TweenTransform::Describe(Type<TweenTransform>& type) {
  type.Base<UITweener>()
      .Field("from", &TweenTransform::from)
      .Field("to", &TweenTransform::to)
      .Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

Ref<TweenTransform> TweenTransform::Begin(SceneObject& go, float duration, Ref<SceneObject> to) {
  return Begin(go, duration, nullptr, std::move(to));
}

Ref<TweenTransform> TweenTransform::Begin(SceneObject& go, float duration, Ref<SceneObject> from, Ref<SceneObject> to) {
  Ref<TweenTransform> tween = UITweener::Begin<TweenTransform>(go, duration);
  tween->from = std::move(from);
  tween->to = std::move(to);
  // The tween may be left from an earlier play, whose pose would become the start of this one.
  // This has to precede `EndIfInstant`, which may sample at once.
  tween->ownPose_.reset();
  tween->EndIfInstant();
  return tween;
}

void TweenTransform::OnSample(float factor, bool isFinished) {
  if (!to) return;
  // Taken at the first sample, so after the delay, and kept until the next `Begin`. A reverse play
  // therefore returns to the same pose.
  if (!ownPose_) ownPose_.emplace(Object());
  // The poses of `from` and `to` are read anew for each sample, so the tween follows them if they
  // move.
  const Pose start = from ? Pose(*from) : *ownPose_;
  const Pose end(*to);
  Object().SetPosition(glm::mix(start.position, end.position, factor));
  Object().SetLocalScale(glm::mix(start.scale, end.scale, factor));
  // Position and scale follow an overshoot, but the rotation stops at its end. At a factor of 1.1,
  // x from 0 to 100 is 110 while the turn stays at that of 1.
  Object().SetRotation(glm::slerp(start.rotation, end.rotation, Clamp01(factor)));
  // Comes after the pose is written. Loops and ping-pongs never sample as finished, so they do not
  // change the parent.
  if (parentWhenFinished && isFinished) Object().SetParent(to);
}

}  // namespace barricade
