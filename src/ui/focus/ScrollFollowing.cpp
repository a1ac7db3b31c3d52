#include "ui/focus/ScrollFollowing.h"

#include <algorithm>

#include "engine/toolkit/ScrollView.h"
#include "engine/tween/Tween.h"

namespace barricade {
namespace {

constexpr float GlideSeconds = 0.15f;

Ref<ScrollView> ListOf(const FocusItem& item) {
  const Ref<SceneObject> parent = item.Object().Parent();
  return parent ? parent->GetInParent<ScrollView>() : nullptr;
}

const AnchoredRect& WindowOf(const ScrollView& view) { return view.viewport ? *view.viewport : view.Frame(); }

Vec2 PlaceIn(const AnchoredRect& window, const FocusItem& item) {
  return window.Object().InverseTransformPoint(item.GetFocusPos(true));
}

bool IsScrolledAway(const FocusItem& item) {
  const Ref<ScrollView> view = ListOf(item);
  return view && !WindowOf(*view).Area().Contains(PlaceIn(WindowOf(*view), item));
}

bool ScrollsAlong(const ScrollView& view, Vec3 dir) { return dir.x != 0 ? view.horizontal : view.vertical; }

}  // namespace

void ScrollIntoView(const FocusItem& item) {
  const Ref<ScrollView> view = ListOf(item);
  if (!view) return;
  const Vec2 offCenter = PlaceIn(WindowOf(*view), item) - WindowOf(*view).Area().Center();
  const Vec2 shift{view->horizontal ? offCenter.x : 0, view->vertical ? -offCenter.y : 0};
  const Vec2 offset = glm::clamp(view->Offset() + shift, Vec2(0), view->MaxOffset());
  view->StopMovement();
  tween::Kill(view);
  tween::Property(view, &ScrollView::Offset, &ScrollView::SetOffset, offset, GlideSeconds).InRealTime();
}

Ref<FocusItem> SearchAcrossLists(const FocusItem& item, Vec3 dir, const FocusItems& list) {
  const Ref<ScrollView> view = ListOf(item);
  FocusItems inside;
  FocusItems shown;
  for (const Ref<FocusItem>& candidate : list) {
    if (!candidate) continue;
    if (view && ScrollsAlong(*view, dir) && ListOf(*candidate) == view) inside.push_back(candidate);
    if (!IsScrolledAway(*candidate)) shown.push_back(candidate);
  }
  const Ref<FocusItem> next = item.Search(dir, inside);
  return next ? next : item.Search(dir, shown);
}

Ref<FocusItem> NearestInItsList(const FocusItem& item, const FocusItems& list) {
  const Ref<ScrollView> view = ListOf(item);
  if (!view || std::ranges::none_of(list, [&](const auto& other) { return ListOf(*other) == view; })) return nullptr;
  // Not taken from `list`: what has just been shown in the item's place is not registered yet.
  FocusItems inside = view->Object().GetAllInChildren<FocusItem>();
  std::erase_if(inside, [](const Ref<FocusItem>& other) { return !other->IsActive(); });
  const auto distance = [&](const auto& other) {
    return glm::distance(other->GetFocusPos(true), item.GetFocusPos(true));
  };
  return inside.empty() ? nullptr : *std::ranges::min_element(inside, {}, distance);
}

}  // namespace barricade
