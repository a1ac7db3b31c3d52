// A scrolling grid of equal cells, of which only those in view exist. A subclass fills the cells. With the attributes
// of ScrollView.h (horizontal="true" makes it scroll sideways instead of down):
//
//   cellTemplate="#Cell" cellsAcross="0" spacing="x y" padding="l b r t"
//
// `cellsAcross` is the number of columns (of rows, when sideways); 0 is as many as fit. The grid is centred across.
// A cell is as large as the preferred size of the template's LayoutItem, or else as the template itself.
#pragma once

#include <deque>

#include "engine/toolkit/ScrollView.h"

namespace engine {

struct CellHolder {
  Ref<SceneObject> root;
  int itemIndex = -1;  // -1 while the cell waits to be used again
};

class GridAdapter : public ScrollView {
 public:
  static void Describe(Type<GridAdapter>& type);

  // Fills all visible cells anew, and stops any movement. The list stays where it is, as far as its length allows.
  void ResetItems(int count);
  void Refresh() { ResetItems(itemCount_); }
  // Puts the item's leading edge at `viewportOffset` (0 to 1) from the start of the viewport, or as near as can be.
  void ScrollTo(int index, float viewportOffset = 0);
  // False, and nothing happens, while an earlier smooth scroll is still running.
  bool SmoothScrollTo(int index, float duration, float viewportOffset = 0);
  // In the order of their items.
  std::vector<CellHolder> VisibleCells() const;

  Ref<AnchoredRect> cellTemplate;
  int cellsAcross = 0;
  Vec2 spacing{0, 0};
  Vec4 padding{0, 0, 0, 0};

 protected:
  // Hides the template and makes the content if there is none. An override calls this last.
  void OnCreate() override;
  void OnLateUpdate() override;
  // For each cell that comes into view, and for each visible one on a reset. The cell is active by then.
  virtual void UpdateCellViewsHolder(CellHolder& holder) = 0;

 private:
  int Along() const { return horizontal ? 0 : 1; }
  Vec2 CellSize() const;
  float RoomAcross() const;
  int LineLength() const;
  // To the right and down from the top left of the content.
  Vec2 CellCorner(int index) const;
  Vec2 OffsetOf(int index, float viewportOffset) const;
  // The first, and the one after the last.
  std::pair<int, int> ItemsInView() const;
  void SizeContent();
  void ShowCells(bool refill);
  CellHolder& SpareCell();
  void Place(const CellHolder& cell) const;

  bool ready_ = false;
  int itemCount_ = 0;
  std::deque<CellHolder> cells_;
  Rect shown_;  // the part of the content that the cells were last chosen for
};

}  // namespace engine
