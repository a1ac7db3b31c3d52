// Where the focus goes when its item is hidden or destroyed while the item's view stays open.
#pragma once

#include "ui/focus/FocusItem.h"

namespace engine {
class ScrollView;
}

namespace barricade {

// Where the focused item stood when it went.
struct FocusPlace {
  static FocusPlace Of(FocusItem& item);

  Ref<FocusItem> item;
  Ref<FocusRoot> root;
  Ref<ScrollView> list;
  Vec3 point{0, 0, 0};
};

// What stands in that place now, or else what the search from there scores best in any direction; inside a list, what
// is left of that list first. Never a purchase, which the player must aim at. Empty when the place's scope is not
// among the candidates any more, or has nothing left to take the focus.
Ref<FocusItem> HeirOf(const FocusPlace& place, const FocusItems& candidates);

}  // namespace barricade
