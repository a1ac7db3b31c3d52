/*
 * Finds a successor for an item that lost the focus, from the place that FocusPlace::Of recorded
 * while the item could still tell its scope, list and position. HeirOf gathers the active items of
 * that scope, narrowed to the same list if that leaves some, and takes the smallest one covering
 * the recorded point. With none there, the highest score decides.
 */
#include "ui/focus/FocusHeir.h"

#include <algorithm>

#include "engine/toolkit/ScrollView.h"
#include "ui/focus/ScrollFollowing.h"

namespace barricade {
namespace {

Ref<FocusRoot> ScopeOf(const FocusItem& item) { return item.Root ? item.Root : item.Object().GetInParent<FocusRoot>(); }

// Also those that have not registered yet: what has just been shown in the place is still on its way.
FocusItems ShownAround(const FocusPlace& place) {
  FocusItems shown = place.root->Object().GetAllInChildren<FocusItem>();
  std::erase_if(shown, [&](const Ref<FocusItem>& item) {
    return item == place.item || item->IsPurchase || !item->IsActive() || ScopeOf(*item) != place.root;
  });
  if (!place.list) return shown;
  FocusItems inList = shown;
  std::erase_if(inList, [&](const Ref<FocusItem>& item) { return ListOf(*item) != place.list; });
  return inList.empty() ? shown : inList;
}

float AreaOf(const FocusItem& item) {
  const Vec2 size = item.Object().Get<AnchoredRect>()->Size();
  return size.x * size.y;
}

bool StandsOn(const FocusItem& item, Vec3 point) {
  const AnchoredRect& rect = *item.Object().Get<AnchoredRect>();
  return rect.Area().Contains(Vec2(rect.Object().InverseTransformPoint(point)));
}

// A destroyed item cannot search any more, so only the distance from where it stood is left to go by.
float ScoreFrom(const FocusPlace& place, const FocusItem& candidate) {
  if (place.item) return place.item->BestScore(candidate);
  const float distance = glm::distance(candidate.GetFocusPos(true), place.point);
  // Nearer scores higher, 0.25 at a distance of 4 against 0.1 at 10; the check avoids dividing by
  // zero.
  return distance > 0 ? 1 / distance : 0;
}

}  // namespace

FocusPlace FocusPlace::Of(FocusItem& item) { return {item, ScopeOf(item), ListOf(item), item.GetFocusPos(true)}; }

Ref<FocusItem> HeirOf(const FocusPlace& place, const FocusItems& candidates) {
  const auto inScope = [&](const Ref<FocusItem>& candidate) { return candidate && candidate->Root == place.root; };
  if (!place.root || std::ranges::none_of(candidates, inScope)) return nullptr;
  const FocusItems shown = ShownAround(place);

  Ref<FocusItem> standing;
  for (const Ref<FocusItem>& item : shown) {
    // Nested items can cover the same point, and the smaller area wins: 100 by 40 beats 300 by
    // 200. On equal areas the earlier stays.
    if (StandsOn(*item, place.point) && (!standing || AreaOf(*item) < AreaOf(*standing))) standing = item;
  }
  if (standing) return standing;

  Ref<FocusItem> best;
  // With a strict comparison from 0, a candidate that scores 0 is never chosen.
  float bestScore = 0;
  for (const Ref<FocusItem>& item : shown) {
    if (const float score = ScoreFrom(place, *item); score > bestScore) {
      best = item;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace barricade
