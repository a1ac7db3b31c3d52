/*
 * Works out a rectangle from its parent's area, its anchors, its pivot and its size delta. The
 * setters change one of these and call `Refresh`, which leads to `Follow`: it moves the object
 * with its anchor point, computes the size and, if the area changed, passes the change down to the
 * children. Template attributes are collected in `written_` and applied again together after each
 * one, so that they can come in any order.
 */
#include "engine/toolkit/AnchoredRect.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/ScreenMapping.h"

namespace engine {
namespace {

// The anchors as a part of the unit square.
Rect AnchorsOf(Anchor anchor) {
  // Relies on the order of the enumeration. The first nine anchors match Alignment, and each
  // stretched group runs in steps of a half: StretchMiddle is one step past StretchBottom, so it
  // lies at y = 0.5. The last group has to be tested first.
  const auto stepsFrom = [anchor](Anchor first) { return static_cast<int>(anchor) - static_cast<int>(first); };
  if (anchor >= Anchor::StretchLeft) return {{stepsFrom(Anchor::StretchLeft) / 2.0f, 0}, {0, 1}};
  if (anchor >= Anchor::StretchBottom) return {{0, stepsFrom(Anchor::StretchBottom) / 2.0f}, {1, 0}};
  if (anchor == Anchor::Stretch) return {{0, 0}, {1, 1}};
  return {AlignmentPoint(static_cast<Alignment>(anchor)), {0, 0}};
}

// Without a canvas the identity makes world units count as pixels.
ScreenMapping MappingOf(const SceneObject& object) {
  const Canvas* root = Canvas::RootOf(object);
  return ScreenMapping::Of(object, root ? root->WorldToScreen() : Mat4(1));
}

}  // namespace

void AnchoredRect::Describe(Type<AnchoredRect>& type) {
  // Stores the value, then applies all that has been stored. An `anchor` resets the pivot, for
  // instance, and a `pivot` read before it is put back from `written_`.
  const auto edit = [](auto change) {
    return [change](AnchoredRect& rect, auto value) {
      change(rect, value);
      rect.ApplyWritten();
    };
  };
  type.OnObject()
      .Shorthand<Anchor>("anchor", edit([](AnchoredRect& r, Anchor anchor) { r.SetAnchor(anchor); }))
      .Shorthand<Vec2>("at", edit([](AnchoredRect& r, Vec2 at) { r.written_.at = at; }))
      .Shorthand<Vec2>("size", edit([](AnchoredRect& r, Vec2 size) { r.written_.size = size; }))
      .Shorthand<Vec4>("margin", edit([](AnchoredRect& r, Vec4 margin) { r.written_.margin = margin; }))
      .Property("anchorMin", &AnchoredRect::AnchorMin, edit([](AnchoredRect& r, Vec2 min) { r.anchorMin_ = min; }))
      .Property("anchorMax", &AnchoredRect::AnchorMax, edit([](AnchoredRect& r, Vec2 max) { r.anchorMax_ = max; }))
      .Property("pivot", &AnchoredRect::Pivot, edit([](AnchoredRect& r, Vec2 pivot) { r.written_.pivot = pivot; }))
      .Property("sizeDelta", &AnchoredRect::SizeDelta, &AnchoredRect::SetSizeDelta)
      .Property("anchoredPosition", &AnchoredRect::AnchoredPosition, &AnchoredRect::SetAnchoredPosition);
}
REGISTER_COMPONENT(AnchoredRect);

Ref<AnchoredRect> AnchoredRect::Create(std::string name, Ref<SceneObject> parent, Anchor anchor) {
  Ref<AnchoredRect> rect = SceneObject::Create(std::move(name), std::move(parent))->Add<AnchoredRect>();
  rect->SetAnchor(anchor);
  return rect;
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}

void AnchoredRect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void AnchoredRect::SetAnchor(Anchor anchor) {
  const Rect anchors = AnchorsOf(anchor);
  // The pivot is set first, so that the refresh in `SetAnchors` sees both. A top-left anchor gives
  // the pivot (0, 1).
  pivot_ = anchors.Center();
  SetAnchors(anchors.min, anchors.Max());
}

void AnchoredRect::Stretch() {
  sizeDelta_ = {0, 0};
  SetAnchor(Anchor::Stretch);
  // Comes last, since the position is measured from the anchor point that `SetAnchor` has just
  // updated.
  SetAnchoredPosition({0, 0});
}

Vec2 AnchoredRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint_; }

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({position + anchorPoint_, Object().LocalPosition().z});
}

void AnchoredRect::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Refresh();
}

// Solves the sum in `Follow` for the delta: to be 300 wide in a parent of 400 with anchors at 0
// and 1, the delta is -100.
void AnchoredRect::SetSize(Vec2 size) { SetSizeDelta(size - ParentArea().size * (anchorMax_ - anchorMin_)); }

void AnchoredRect::SetLength(int axis, float length) {
  sizeDelta_[axis] = length - ParentArea().size[axis] * (anchorMax_ - anchorMin_)[axis];
  Refresh();
}

std::array<Vec3, 4> AnchoredRect::WorldCorners() const {
  const auto corner = [this](Vec2 at) { return Object().TransformPoint({(at - pivot_) * size_, 0}); };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

Vec3 AnchoredRect::WorldCenter() const { return Object().TransformPoint({Area().Center(), 0}); }

Rect AnchoredRect::ScreenRect() const { return MappingOf(Object()).Bounds(Area()); }

Vec2 AnchoredRect::ScreenToLocal(Vec2 pixel) const { return MappingOf(Object()).ToLocal(pixel).value_or(Vec2(0)); }

void AnchoredRect::OnEnable() { Layout::MarkStale(Object().Parent().Get()); }

void AnchoredRect::OnDisable() { Layout::MarkStale(Object().Parent().Get()); }

void AnchoredRect::OnParentChanged(Keep keep) {
  // With the anchor point already up to date, `Follow` sees no change in it and leaves the object
  // where it is in the world. Otherwise `Follow` shifts the object to keep its anchored position.
  if (keep == Keep::World) anchorPoint_ = AnchorPoint(ParentArea());
  Refresh();
}

void AnchoredRect::ApplyWritten() {
  pivot_ = written_.pivot.value_or(pivot_);
  sizeDelta_ = written_.size.value_or(sizeDelta_);
  Vec2 position = written_.at.value_or(Vec2(0));
  // Margins of 10 and 30 across a parent 400 wide, with the pivot in the middle, give position 10
  // * 0.5 - 30 * 0.5 = -10 and delta -40: a width of 360 that starts 10 from the left and ends 30
  // from the right. An axis whose anchors coincide takes its written size instead, or 0.
  if (written_.margin) {
    const Vec2 low(written_.margin->x, written_.margin->y);
    const Vec2 high(written_.margin->z, written_.margin->w);
    position += low * (1.0f - pivot_) - high * pivot_;
    sizeDelta_ = glm::mix(written_.size.value_or(Vec2(0)), -(low + high), glm::notEqual(anchorMin_, anchorMax_));
  }
  // Has to precede the position, which is added to the new anchor point. Without `at` or `margin`
  // the object's own position stands.
  Refresh();
  if (written_.at || written_.margin) SetAnchoredPosition(position);
}

Rect AnchoredRect::ParentArea() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<AnchoredRect> rect = parent ? parent->Get<AnchoredRect>() : nullptr;
  return rect ? rect->Area() : Rect();
}

// The pivot's share of the way between the anchors: with anchors at 0 and 1 and a pivot of 0.25, a
// parent from -200 to 200 gives -100.
Vec2 AnchoredRect::AnchorPoint(const Rect& parent) const {
  return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void AnchoredRect::Follow(const Rect& parent) {
  if (const Vec2 point = AnchorPoint(parent); point != anchorPoint_) {
    // Read before `anchorPoint_` changes, because it is derived from it.
    const Vec2 position = AnchoredPosition();
    anchorPoint_ = point;
    SetAnchoredPosition(position);
  }
  size_ = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Ends the walk down the tree where nothing has changed. The area also depends on the pivot, so
  // a new pivot reaches the children even at the same size.
  if (Area() == followedArea_) return;

  // Compared before `followedArea_` is overwritten; a mere shift of the pivot raises no event.
  const bool resized = size_ != followedArea_.size;
  followedArea_ = Area();
  // By index: a listener below may add or remove children.
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (const Ref<AnchoredRect> child = Object().Child(i).Get<AnchoredRect>()) child->Follow(Area());
  }
  Layout::MarkStale(&Object());
  Layout::MarkStale(Object().Parent().Get());
  if (resized) OnResized.Raise();
}

}  // namespace engine
