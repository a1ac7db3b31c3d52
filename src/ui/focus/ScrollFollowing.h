// How an item with `FollowScrolling` behaves in and around scroll views and grid lists, whatever their layout.
#pragma once

#include "ui/focus/FocusItem.h"

namespace engine {
class ScrollView;
}

namespace barricade {

// The scroll view or grid list that scrolls the item, if any.
Ref<ScrollView> ListOf(const FocusItem& item);

// Glides the list that holds the item, if any, until the item is in the middle. The rows beyond it are then in view,
// which in a grid list is what makes them exist.
void ScrollIntoView(const FocusItem& item);

// Searches the item's own list before anything outside it, and never enters another list at a hidden item.
Ref<FocusItem> SearchAcrossLists(const FocusItem& item, Vec3 dir, const FocusItems& list);

}  // namespace barricade
