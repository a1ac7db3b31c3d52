// Focus components that are placed by hand in a scroll view or a grid list, to keep the focused element in view. The
// kit's widgets need none of them: they use `FocusItem::FollowScrolling`.
#pragma once

#include "ui/focus/FocusItem.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {

// A rectangle's edges in its parent's space.
class FocusEdges : public Component {
 public:
  static void Describe(Type<FocusEdges>& type);

  float LeftX() const { return Edges().min.x; }
  float RightX() const { return Edges().Max().x; }
  float TopY() const { return Edges().Max().y; }
  float BottomY() const { return Edges().min.y; }

  // By default its own.
  Ref<AnchoredRect> mRect;

 protected:
  void OnCreate() override;
  virtual Rect Edges() const;
};

// Marks a container, with its pivot at the top left, between the scroll content and the elements.
class FocusScrollViewFix : public FocusEdges {
 public:
  static void Describe(Type<FocusScrollViewFix>& type);
};

// An element of the scroll content, or of a fix in it. Its edges are in the content's space.
class FocusScrollViewItem : public FocusEdges {
 public:
  static void Describe(Type<FocusScrollViewItem>& type);

  // Starts the content gliding, by no more than brings the whole element into view.
  void UpdatePos();

  // All three are by default the nearest above.
  Ref<AnchoredRect> mViewRect;
  Ref<ScrollView> mView;
  Ref<FocusScrollViewFix> mViewFix;
  Vec3 targetPos{0, 0, 0};
  // While set, the content glides to `targetPos` and is held there.
  bool IsCanMove = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Rect Edges() const override;
};

class FocusScrollViewButton : public FocusItem {
 public:
  static void Describe(Type<FocusScrollViewButton>& type);

  void OnFocused() override;
  void OnLostFocuse() override;

  // By default the nearest on or above the object.
  Ref<FocusScrollViewItem> mItem;

 private:
  void OnStart() override;
  float MinimumDot() const override { return 0.45f; }
  float AlignmentBonus(const FocusItem& candidate, float nearness) const override;
};

// The root of a grid list's cell, which scrolls its item to the middle when focused.
class FocusKelmItem : public FocusItem, public ISimpleCellView {
 public:
  static void Describe(Type<FocusKelmItem>& type);

  void UpdateCell(SimpleViewHolder& holder, const std::any& /*data*/) override { index = holder.itemIndex; }
  void OnFocused() override { StartRoutine(ScrollHere()); }

 private:
  void OnStart() override { scroller = Object().GetInParent<SimpleScroller>(); }
  Routine ScrollHere();

  int index = 0;
  Ref<SimpleScroller> scroller;
};

}  // namespace barricade
