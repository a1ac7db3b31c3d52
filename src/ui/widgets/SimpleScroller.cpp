/*
 * Feeds the recycling grid from the type-erased list in Data, handing each visible cell the
 * element at its index.
 */
#include "ui/widgets/SimpleScroller.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Layout.h"

namespace barricade {

REGISTER_COMPONENT(SimpleScroller);
REGISTER_COMPONENT(SimpleCellView);

void SimpleScroller::Describe(Type<SimpleScroller>& type) {
  type.Base<GridAdapter>().Field("__AUTO_ITEM_SIZE", &SimpleScroller::autoItemSize_);
}

void SimpleScroller::ClearActive() {
  // The default `clear` does nothing, so this also works before a list was set.
  Data.clear();
  ResetItems(0);
}

void SimpleScroller::OnCreate() {
  SceneObject& cell = cellTemplate->Object();
  cell.SetActive(false);
  const Ref<LayoutItem> item = cell.GetOrAdd<LayoutItem>();
  if (autoItemSize_) {
    // A template 200 wide at scale 0.5 takes up 100 in the grid.
    item->preferredWidth = cellTemplate->Size().x * cell.LocalScale().x;
    item->preferredHeight = cellTemplate->Size().y * cell.LocalScale().y;
  }
  if (!viewport) viewport = AnchoredRect::Create("ViewPort", Object(), Anchor::Stretch);
  if (!content) content = AnchoredRect::Create("Content", viewport->Object(), Anchor::TopLeft);
  GridAdapter::OnCreate();
}

void SimpleScroller::UpdateCellViewsHolder(SimpleViewHolder& holder) {
  // A list that has shrunk without a new SetDatas makes the element access throw.
  holder.root->Get<ISimpleCellView>()->UpdateCell(holder, Data.at(holder.itemIndex));
}

}  // namespace barricade
