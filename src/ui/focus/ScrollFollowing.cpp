/*
 * Moves the focus in and out of scrolling lists. The search tries the item's own list first,
 * hidden rows included, and elsewhere accepts only items whose focus point is in view. Scrolling
 * is a short glide of the list's offset, which also decides whether an arrow may leave the list.
 */
#include "ui/focus/ScrollFollowing.h"

#include <algorithm>

#include "engine/toolkit/ScrollView.h"
#include "engine/tween/Tween.h"

namespace barricade {
namespace {

constexpr float GlideSeconds = 0.15f;

const AnchoredRect& WindowOf(const ScrollView& view) { return view.viewport ? *view.viewport : view.Frame(); }

Vec2 PlaceIn(const AnchoredRect& window, const FocusItem& item) {
  return window.Object().InverseTransformPoint(item.GetFocusPos(true));
}

bool IsScrolledAway(const FocusItem& item) {
  const Ref<ScrollView> view = ListOf(item);
  return view && !WindowOf(*view).Area().Contains(PlaceIn(WindowOf(*view), item));
}

bool ScrollsAlong(const ScrollView& view, Vec3 dir) { return dir.x != 0 ? view.horizontal : view.vertical; }

// Whether the list's content goes on beyond the viewport in that direction.
bool CanScroll(const ScrollView& view, Vec3 dir) {
  // An offset this close to an end counts as there: with a maximum of 500, 499.5 can scroll no
  // further down.
  constexpr float Slack = 1;
  const Vec2 offset = view.Offset();
  const Vec2 end = view.MaxOffset();
  if (dir.x != 0) return dir.x > 0 ? offset.x < end.x - Slack : offset.x > Slack;
  return dir.y < 0 ? offset.y < end.y - Slack : offset.y > Slack;
}

}  // namespace

Ref<ScrollView> ListOf(const FocusItem& item) {
  // Starts at the parent, so an item that is itself a scroll view belongs to the list around it.
  const Ref<SceneObject> parent = item.Object().Parent();
  return parent ? parent->GetInParent<ScrollView>() : nullptr;
}

void ScrollIntoView(const FocusItem& item) {
  const Ref<ScrollView> view = ListOf(item);
  if (!view) return;
  const Vec2 offCenter = PlaceIn(WindowOf(*view), item) - WindowOf(*view).Area().Center();
  // Local y grows upward but the offset grows downward, hence the sign. An item 80 below the
  // center turns offset 100 into 180, or into 150 if that is the maximum, so near the ends it
  // stops short of the middle.
  const Vec2 shift{view->horizontal ? offCenter.x : 0, view->vertical ? -offCenter.y : 0};
  const Vec2 offset = glm::clamp(view->Offset() + shift, Vec2(0), view->MaxOffset());
  view->StopMovement();
  // An earlier glide would otherwise keep writing the offset against the new one.
  tween::Kill(view);
  tween::Property(view, &ScrollView::Offset, &ScrollView::SetOffset, offset, GlideSeconds).InRealTime();
}

Ref<FocusItem> SearchAcrossLists(const FocusItem& item, Vec3 dir, const FocusItems& list) {
  const Ref<ScrollView> view = ListOf(item);
  const bool along = view && ScrollsAlong(*view, dir);
  FocusItems shown;
  for (const Ref<FocusItem>& candidate : list) {
    if (candidate && !IsScrolledAway(*candidate)) shown.push_back(candidate);
  }
  // Across the scroll direction, or without a list, only items in view count.
  if (!along) return item.Search(dir, shown);
  // Not taken from `list`: the rows that scrolling has just brought in register a few frames later.
  FocusItems inside = view->Object().GetAllInChildren<FocusItem>();
  // Drops the items of lists nested in this one, which scroll by themselves.
  std::erase_if(inside, [&](const Ref<FocusItem>& other) { return ListOf(*other) != view; });
  if (const Ref<FocusItem> next = item.Search(dir, inside)) return next;
  // Keys quicker than the scrolling stay in the list until its end is in view.
  return CanScroll(*view, dir) ? nullptr : item.Search(dir, shown);
}

}  // namespace barricade
