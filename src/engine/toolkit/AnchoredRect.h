// The rectangle of a widget, held to its parent's by anchors. Its attributes stand on the <Object> itself:
//
//   anchor="center"    a point of the parent: center top bottom left right top-left top-right bottom-left bottom-right
//                      the whole parent: stretch
//                      its full width: stretch-top stretch-middle stretch-bottom
//                      its full height: stretch-left stretch-center stretch-right
//   at="x y"           from the anchor to the pivot, Y up
//   size="w h"         along a stretched axis write 0; anything else is added to the parent's length
//   margin="l b r t"   distances from the parent's edges (one number for all); overrules size along a stretched axis
//   pivot="x y"        0 to 1; by default at the anchor, so anchor="top-left" at="20 -20" places that corner
//   anchorMin="x y" anchorMax="x y"   any other anchors, from 0 to 1
//
// The default is a point at the parent's centre. A parent without a rectangle counts as a point.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, Stretch, StretchBottom,
           StretchMiddle, StretchTop, StretchLeft, StretchCenter, StretchRight);

// The object's local position is the pivot's, and the only position stored: moving the object by any means changes the
// anchored position at once, and the other way round. `SetParent` with `Keep::Local` keeps the anchored position.
class AnchoredRect : public Component {
 public:
  static void Describe(Type<AnchoredRect>& type);
  // A new object that has a rectangle, with its pivot at the anchor and no size beyond what the anchor gives.
  static Ref<AnchoredRect> Create(std::string name, Ref<SceneObject> parent, Anchor anchor = Anchor::Center);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  // These keep the anchored position and the size delta, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  // Both the anchors and the pivot.
  void SetAnchor(Anchor anchor);
  // Covers the parent exactly.
  void Stretch();

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The size less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  // The real size, whatever the anchors.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  void SetLength(int axis, float length);

  // In the object's own space, whose origin is the pivot.
  Rect Area() const { return {-pivot_ * size_, size_}; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;
  // In pixels. Outside a canvas the world counts as the screen.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 pixel) const;

  // After the size has changed and the children have followed.
  Event<> OnResized;

 protected:
  void OnCreate() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged(Keep keep) override;

 private:
  // What a template has said so far, so that the order of its attributes does not matter.
  struct Written {
    std::optional<Vec2> at, size, pivot;
    std::optional<Vec4> margin;
  };

  void ApplyWritten();
  Rect ParentArea() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Refresh() { Follow(ParentArea()); }
  void Follow(const Rect& parent);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{0, 0};
  Vec2 size_{0, 0};
  Vec2 anchorPoint_{0, 0};  // in the parent's space
  Rect followedArea_;       // the area that the children were last placed in
  Written written_;
};

}  // namespace engine
