/*
 * Shows a long list with a small pool of cells, by working out from the scroll offset which items
 * are in view. A reset or a resize sizes the content first; ShowCells then frees the cells that
 * went out of view, and places and fills those that came in. Calculations run right and down from
 * the content's top left corner, and only Place turns them into anchored positions. Until OnCreate
 * has run, a reset merely stores the count.
 */
#include "engine/toolkit/GridAdapter.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Layout.h"

namespace engine {

void GridAdapter::Describe(Type<GridAdapter>& type) {
  type.Base<ScrollView>()
      .Field("cellTemplate", &GridAdapter::cellTemplate)
      .Field("cellsAcross", &GridAdapter::cellsAcross)
      .Field("spacing", &GridAdapter::spacing)
      .Field("padding", &GridAdapter::padding);
}

void GridAdapter::ResetItems(int count) {
  itemCount_ = std::max(count, 0);
  StopMovement();
  if (!ready_) return;
  // The content takes its new length before the offset is bounded, so that a shortened list does
  // not stay scrolled past its end.
  SizeContent();
  SetOffset(Bounded(Offset()));
  ShowCells(true);
}

void GridAdapter::ScrollTo(int index, float viewportOffset) {
  if (!ready_) return;
  StopMovement();
  SetOffset(Bounded(OffsetOf(index, viewportOffset)));
  ShowCells(false);
}

bool GridAdapter::SmoothScrollTo(int index, float duration, float viewportOffset) {
  if (!ready_ || IsGliding()) return false;
  GlideTo(OffsetOf(index, viewportOffset), duration);
  return true;
}

std::vector<CellHolder> GridAdapter::VisibleCells() const {
  std::vector<CellHolder> visible;
  std::ranges::copy_if(cells_, std::back_inserter(visible), [](const CellHolder& cell) { return cell.itemIndex >= 0; });
  std::ranges::sort(visible, {}, &CellHolder::itemIndex);
  return visible;
}

void GridAdapter::OnCreate() {
  vertical = !horizontal;
  cellTemplate->Object().SetActive(false);
  if (!content) content = AnchoredRect::Create("Content", Viewport().Object());
  content->SetAnchor(Anchor::TopLeft);
  content->SetAnchoredPosition({0, 0});
  ready_ = true;
  Refresh();
}

void GridAdapter::OnLateUpdate() {
  if (!ready_) return;
  ScrollView::OnLateUpdate();
  // The new size also makes the next comparison differ, so the cells are placed again as well.
  if (Viewport().Size() != shown_.size) SizeContent();
  if (Rect{Offset(), Viewport().Size()} != shown_) ShowCells(false);
}

// At least 1 each way, so that an empty template without spacing does not give a pitch of 0 to
// divide by.
Vec2 GridAdapter::CellSize() const { return glm::max(LayoutItem::SizeOf(*cellTemplate), 1.0f); }

float GridAdapter::RoomAcross() const { return Inset(Viewport().Area(), padding).size[1 - Along()]; }

int GridAdapter::LineLength() const {
  const int across = 1 - Along();
  return cellsAcross > 0 ? cellsAcross : CellsThatFit(RoomAcross(), CellSize()[across], spacing[across]);
}

Vec2 GridAdapter::CellCorner(int index) const {
  const int across = 1 - Along();
  const Vec2 pitch = CellSize() + spacing;
  const auto [line, place] = std::div(index, LineLength());
  const float spare = RoomAcross() - (pitch[across] * static_cast<float>(LineLength()) - spacing[across]);
  Vec2 corner(padding.x, padding.w);
  corner[Along()] += pitch[Along()] * static_cast<float>(line);
  corner[across] += pitch[across] * static_cast<float>(place) + spare / 2;
  return corner;
}

Vec2 GridAdapter::OffsetOf(int index, float viewportOffset) const {
  return CellCorner(index) - Vec2(padding.x, padding.w) - Viewport().Size() * viewportOffset;
}

void GridAdapter::SizeContent() {
  Vec2 size = Viewport().Size();
  const Vec2 end = CellCorner(itemCount_ - 1) + CellSize() + Vec2(padding.z, padding.y);
  // An empty list would ask for the corner of item -1; that result is dropped here.
  size[Along()] = itemCount_ > 0 ? end[Along()] : 0;
  content->SetSize(size);
}

std::pair<int, int> GridAdapter::ItemsInView() const {
  const float pitch = (CellSize() + spacing)[Along()];
  const float start = (Offset() - CellCorner(0))[Along()];
  // Adding the spacing drops a line as soon as only the gap after it is in view. With a pitch of
  // 60, spacing 10, a viewport of 200 and start 115, the lines run from floor(125 / 60) = 2 up to,
  // but not including, ceil(315 / 60) = 6.
  const int firstLine = FloorToInt((start + spacing[Along()]) / pitch);
  const int endLine = CeilToInt((start + Viewport().Size()[Along()]) / pitch);
  return {std::max(firstLine * LineLength(), 0), std::min(endLine * LineLength(), itemCount_)};
}

void GridAdapter::ShowCells(bool refill) {
  shown_ = {Offset(), Viewport().Size()};
  const auto [first, end] = ItemsInView();
  for (CellHolder& cell : cells_) {
    if (cell.itemIndex < first || cell.itemIndex >= end) cell.itemIndex = -1;
  }
  // Filling a cell may itself reset the list to fewer items.
  for (int index = first; index < std::min(end, itemCount_); ++index) {
    const auto kept = std::ranges::find(cells_, index, &CellHolder::itemIndex);
    const bool entering = kept == cells_.end();
    // A deque keeps references to its elements valid when it grows at the end, so the cell
    // survives a reset from within its own filling.
    CellHolder& cell = entering ? SpareCell() : *kept;
    cell.itemIndex = index;
    Place(cell);
    if (entering || refill) UpdateCellViewsHolder(cell);
  }
  // Left until last, so that a cell reused in this pass is not switched off and on again.
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].itemIndex < 0) cells_[i].root->SetActive(false);
  }
}

// The caller must set itemIndex before asking again, or it gets the same cell.
CellHolder& GridAdapter::SpareCell() {
  const auto spare = std::ranges::find(cells_, -1, &CellHolder::itemIndex);
  if (spare != cells_.end()) return *spare;
  return cells_.emplace_back(CellHolder{cellTemplate->Object().Clone(content->Object())});
}

void GridAdapter::Place(const CellHolder& cell) const {
  AnchoredRect& rect = *cell.root->Get<AnchoredRect>();
  const Vec2 scale = cellTemplate->Object().LocalScale();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSize(CellSize() / scale);
  // Anchored positions go up, corners go down. A cell of 100 by 50 with a central pivot and its
  // corner at (120, 60) goes to (120 + 50, -60 - 25) = (170, -85).
  rect.SetAnchoredPosition(CellCorner(cell.itemIndex) * Vec2(1, -1) + CellSize() * (rect.Pivot() - Vec2(0, 1)));
  cell.root->SetActive(true);
}

}  // namespace engine
