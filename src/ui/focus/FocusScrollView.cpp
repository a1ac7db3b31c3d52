/*
 * Scrolls a list so that its focused element can be seen. A button that gains the focus has its
 * item work out once where the scroll content must stand, and the item's update then eases the
 * content there until the button loses the focus. Grid cells take another path: they ask their
 * scroller to bring their index to the middle.
 */
#include "ui/focus/FocusScrollView.h"

#include "engine/reflect/Type.h"

namespace barricade {
namespace {

constexpr float GlideRate = 8;

}  // namespace

REGISTER_COMPONENT(FocusScrollViewFix);
REGISTER_COMPONENT(FocusScrollViewItem);
REGISTER_COMPONENT(FocusScrollViewButton);
REGISTER_COMPONENT(FocusKelmItem);

void FocusEdges::Describe(Type<FocusEdges>& type) { type.Field("mRect", &FocusEdges::mRect); }

void FocusEdges::OnCreate() {
  if (!mRect) mRect = Object().GetOrAdd<AnchoredRect>();
}

// The area is measured from the pivot, so adding the local position gives the edges in the
// parent's space. Scale and rotation do not enter into it.
Rect FocusEdges::Edges() const { return {Vec2(mRect->Object().LocalPosition()) + mRect->Area().min, mRect->Size()}; }

void FocusScrollViewFix::Describe(Type<FocusScrollViewFix>& type) { type.Base<FocusEdges>(); }

void FocusScrollViewItem::Describe(Type<FocusScrollViewItem>& type) {
  type.Base<FocusEdges>()
      .Field("mViewRect", &FocusScrollViewItem::mViewRect)
      .Field("mView", &FocusScrollViewItem::mView)
      .Field("mViewFix", &FocusScrollViewItem::mViewFix);
}

void FocusScrollViewItem::OnStart() {
  if (!mView) mView = Object().GetInParent<ScrollView>();
  // Depends on the view found just before, and uses the view's own frame if it has no viewport.
  if (!mViewRect && mView) mViewRect = mView->viewport ? *mView->viewport : mView->Frame();
  if (!mViewFix) mViewFix = Object().GetInParent<FocusScrollViewFix>();
}

Rect FocusScrollViewItem::Edges() const {
  Rect edges = FocusEdges::Edges();
  // The element's position counts from the fix's top left pivot. With the fix's left edge at 40
  // and the element's at 10, the result is 50; the size stays, so the far edges move along.
  if (mViewFix) edges.min += Vec2(mViewFix->LeftX(), mViewFix->TopY());
  return edges;
}

void FocusScrollViewItem::UpdatePos() {
  if (!mView || !mRect || !mView->content || !mViewRect) return;
  const SceneObject& content = mView->content->Object();
  const std::array<Vec3, 4> corners = mViewRect->WorldCorners();
  const Vec3 low = content.InverseTransformPoint(corners[0]);
  const Vec3 high = content.InverseTransformPoint(corners[2]);
  // An element larger than the view shows its left and its top edge.
  const float offsetX = LeftX() < low.x ? low.x - LeftX() : std::min(high.x - RightX(), 0.0f);
  // With the view from -300 to -100 and an element from -340 to -280, the top fits and the bottom
  // is 40 too low, so the content moves up by 40. An element already in view gives 0.
  const float offsetY = TopY() > high.y ? high.y - TopY() : std::max(low.y - BottomY(), 0.0f);
  targetPos = content.LocalPosition() + Vec3(mView->horizontal ? offsetX : 0, mView->vertical ? offsetY : 0, 0);
  IsCanMove = true;
}

void FocusScrollViewItem::OnUpdate() {
  if (!IsCanMove || !mView || !mView->content) return;
  SceneObject& content = mView->content->Object();
  // Covers a share of the remaining way each frame: a tenth at 0.0125 seconds per frame. The flag
  // stays set on arrival.
  content.SetLocalPosition(Lerp(content.LocalPosition(), targetPos, Time::Delta() * GlideRate));
}

void FocusScrollViewButton::Describe(Type<FocusScrollViewButton>& type) {
  type.Base<FocusItem>().Field("mItem", &FocusScrollViewButton::mItem);
}

void FocusScrollViewButton::OnStart() {
  if (!mItem) mItem = Object().GetInParent<FocusScrollViewItem>();
}

void FocusScrollViewButton::OnFocused() {
  FocusItem::OnFocused();
  if (mItem) mItem->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  // Lets go of the content, or this item would go on pulling it against the next one's target.
  if (mItem) mItem->IsCanMove = false;
}

float FocusScrollViewButton::AlignmentBonus(const FocusItem& candidate, float /*nearness*/) const {
  const auto* button = dynamic_cast<const FocusScrollViewButton*>(&candidate);
  if (!button) return FamilyBonus(candidate);
  if (!button->mItem) Log::Error("FocusScrollViewButton : {} ViewItem is NULL", button->Object().name);
  // Compares the parents of the items, not of the buttons, which may sit deeper inside their
  // elements. A missing item on either side gives no bonus.
  return mItem && button->mItem && mItem->Object().Parent() == button->mItem->Object().Parent() ? 1000 : 0;
}

void FocusKelmItem::Describe(Type<FocusKelmItem>& type) { type.Base<FocusItem>(); }

// Asks twice, since the first request is refused while an earlier scroll is still running.
Routine FocusKelmItem::ScrollHere() {
  constexpr float Duration = 0.15f;
  constexpr float Middle = 0.5f;
  scroller->SmoothScrollTo(index, Duration, Middle);
  co_await NextFrame();
  // Reads the index anew, so a cell given another item during the wait scrolls to that one.
  scroller->SmoothScrollTo(index, Duration, Middle);
}

}  // namespace barricade
