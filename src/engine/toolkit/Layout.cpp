/*
 * Queues each layout whose content has changed, at most once, and runs the queue in rounds. A
 * layout marked while a round runs waits for the next one. An arrangement measures the children
 * first, then sizes its own frame where that axis is fitted, and only then reads the inner
 * rectangle and places the children in it. That order matters, because the inner rectangle follows
 * the frame.
 */
#include "engine/toolkit/Layout.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/toolkit/Graphic.h"

namespace engine {
namespace {

// Each round settles one level of nesting; only layouts that feed on their own result need more.
constexpr int MaxRounds = 32;

std::vector<Ref<Layout>>& StaleLayouts() { return Global<std::vector<Ref<Layout>>>(); }

// The child's anchors stay as they are.
void PutInto(AnchoredRect& rect, const Rect& slot) {
  for (int axis = 0; axis < 2; ++axis) {
    if (rect.Size()[axis] != slot.size[axis]) rect.SetLength(axis, slot.size[axis]);
  }
  // The local position is where the pivot lies: a slot at (10, 0) of size (100, 40) with pivot
  // (0.5, 0.5) gives (60, 20). Depth is kept.
  rect.Object().SetLocalPosition({slot.min + slot.size * rect.Pivot(), rect.Object().LocalPosition().z});
}

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Base<Widget>().Field("fit", &Layout::fit).Field("padding", &Layout::padding);
}

void Layout::Flush() {
  for (int round = 0; round < MaxRounds && !StaleLayouts().empty(); ++round) {
    // Takes the whole list and leaves an empty one, so that marking during the loop cannot disturb
    // the iteration.
    for (const Ref<Layout>& layout : std::exchange(StaleLayouts(), {})) {
      if (!layout) continue;
      // Cleared before arranging, so that the layout can be queued again meanwhile, and cleared
      // for inactive ones too, or enabling them later would not queue them.
      layout->queued_ = false;
      if (layout->IsActiveAndEnabled()) layout->Arrange();
    }
  }
}

void Layout::MarkStale(const SceneObject* object) {
  const Ref<Layout> layout = object && object->IsActive() ? object->Get<Layout>() : nullptr;
  if (layout && !std::exchange(layout->queued_, true)) StaleLayouts().push_back(layout);
}

void Layout::FitTo(int axis, float contentLength) {
  // Padding holds the two near sides first and then the two far ones: content 200 wide with 10 and
  // 20 beside it makes a frame of 230.
  if (Fits(axis)) Frame().SetLength(axis, contentLength + padding[axis] + padding[axis + 2]);
}

std::vector<AnchoredRect*> Layout::Items() const {
  std::vector<AnchoredRect*> items;
  for (const SceneObject* child : Object().Children()) {
    const Ref<AnchoredRect> rect = child->Get<AnchoredRect>();
    const Ref<LayoutItem> item = child->Get<LayoutItem>();
    if (rect && child->ActiveSelf() && !child->IsDoomed() && !(item && item->ignore)) items.push_back(rect.Get());
  }
  return items;
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Base<Widget>()
      .Field("preferredWidth", &LayoutItem::preferredWidth)
      .Field("preferredHeight", &LayoutItem::preferredHeight)
      .Field("flexible", &LayoutItem::flexible)
      .Field("ignore", &LayoutItem::ignore);
}
REGISTER_COMPONENT(LayoutItem);

// Each axis falls back by itself. A preference of 0 counts as a real wish; only a negative one
// means the present size.
Vec2 LayoutItem::SizeOf(const AnchoredRect& rect) {
  const Ref<LayoutItem> item = rect.Object().Get<LayoutItem>();
  if (!item) return rect.Size();
  return {item->preferredWidth < 0 ? rect.Size().x : item->preferredWidth,
          item->preferredHeight < 0 ? rect.Size().y : item->preferredHeight};
}

void ContentFit::Describe(Type<ContentFit>& type) {
  type.Base<Layout>().Field("source", &ContentFit::source).Field("maxWidth", &ContentFit::maxWidth);
}
REGISTER_COMPONENT(ContentFit);

void ContentFit::Arrange() {
  const Ref<Graphic> graphic = source ? source : Object().Get<Graphic>();
  if (!graphic) return;
  if (Fits(0)) {
    const float width = graphic->PreferredWidth();
    // The limit includes the padding: with maxWidth 300 and 10 on either side, the content gets at
    // most 280.
    FitTo(0, maxWidth > 0 ? std::min(width, maxWidth - padding.x - padding.z) : width);
  }
  // Asked for only after the width is set, since the height of wrapped text depends on it.
  if (Fits(1)) FitTo(1, graphic->PreferredHeight());
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<Layout>()
      .Field("spacing", &LineLayout::spacing)
      .Field("align", &LineLayout::align)
      .Field("expand", &LineLayout::expand)
      .Field("fill", &LineLayout::fill);
}

void RowLayout::Describe(Type<RowLayout>& type) { type.Base<LineLayout>(); }
REGISTER_COMPONENT(RowLayout);

void ColumnLayout::Describe(Type<ColumnLayout>& type) { type.Base<LineLayout>(); }
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::Arrange() {
  const int across = 1 - axis_;
  std::vector<Slot> slots = Slots();
  float thickness = 0;
  for (const Slot& slot : slots) thickness = std::max(thickness, slot.size[across]);
  FitTo(across, thickness);
  FitTo(axis_, Length(slots));
  ShareSpareRoom(slots);

  // Rows run towards +X but columns towards -Y, so a column is filled from its last child up.
  if (axis_ == 1) std::ranges::reverse(slots);
  const Rect inner = Inner();
  const Vec2 alignment = AlignmentPoint(align);
  // Length is measured again because stretched slots have grown. With 300 of room, 180 of content
  // and an alignment of 0.5, the first slot starts 60 in; content that is too long starts before
  // the edge instead.
  float next = inner.min[axis_] + (inner.size[axis_] - Length(slots)) * alignment[axis_];
  for (Slot& slot : slots) {
    if (fill) slot.size[across] = inner.size[across];
    Vec2 corner = inner.min + (inner.size - slot.size) * alignment;
    corner[axis_] = next;
    PutInto(*slot.rect, {corner, slot.size});
    next += slot.size[axis_] + spacing;
  }
}

std::vector<LineLayout::Slot> LineLayout::Slots() const {
  std::vector<Slot> slots;
  for (AnchoredRect* rect : Items()) {
    const Ref<LayoutItem> item = rect->Object().Get<LayoutItem>();
    // A child's own positive weight wins over `expand`, which counts as 1. On a fitted axis the
    // weight is 0, because the frame follows the content and has nothing to share out.
    const float weight = item && item->flexible > 0 ? item->flexible : static_cast<float>(expand);
    Slot slot{rect, LayoutItem::SizeOf(*rect), Fits(axis_) ? 0 : weight};
    // The length that a stretching child has now came from this layout, and must not count as its wish.
    if (slot.weight > 0) slot.size[axis_] = 0;
    slots.push_back(slot);
  }
  return slots;
}

float LineLayout::Length(const std::vector<Slot>& slots) const {
  // Starting at minus one spacing leaves gaps only between slots: three of 50 with spacing 10 make
  // 170.
  float length = slots.empty() ? 0 : -spacing;
  for (const Slot& slot : slots) length += slot.size[axis_] + spacing;
  return length;
}

void LineLayout::ShareSpareRoom(std::vector<Slot>& slots) const {
  float weights = 0;
  for (const Slot& slot : slots) weights += slot.weight;
  if (weights == 0) return;
  // Never negative, so slots do not shrink when the content is too long. A spare length of 300
  // with weights 1 and 2 is shared as 100 and 200.
  const float spare = std::max(0.0f, Inner().size[axis_] - Length(slots));
  for (Slot& slot : slots) slot.size[axis_] += spare * slot.weight / weights;
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<Layout>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("align", &GridLayout::align);
}
REGISTER_COMPONENT(GridLayout);

void GridLayout::Arrange() {
  const std::vector<AnchoredRect*> items = Items();
  const int count = static_cast<int>(items.size());
  const int perRow = columns > 0 ? columns : CellsThatFit(Inner().size.x, cellSize.x, spacing.x);
  const Vec2 pitch = cellSize + spacing;
  // The row count rounds up: 7 items at 3 per row take 3 rows. Cells of 100 with spacing 10 then
  // span 3 * 110 - 10 = 320. Without items the result would be negative, hence the lower limit of
  // 0.
  const Vec2 block = glm::max(Vec2(std::min(count, perRow), (count + perRow - 1) / perRow) * pitch - spacing, 0.0f);
  FitTo(0, block.x);
  FitTo(1, block.y);

  const Rect inner = Inner();
  // The lower corner of the top left cell. Y points up, so it lies a block less one cell above the
  // block's bottom, and later rows go down from there.
  const Vec2 first = inner.min + (inner.size - block) * AlignmentPoint(align) + Vec2(0, block.y - cellSize.y);
  for (int i = 0; i < count; ++i) PutInto(*items[i], {first + Vec2(i % perRow, -(i / perRow)) * pitch, cellSize});
}

int CellsThatFit(float room, float cell, float spacing) {
  constexpr float Rounding = 0.01f;
  // The last cell needs no spacing after it, so one is added to the room: 320 holds (320 + 10) /
  // 110 = 3 cells. The rounding term keeps a float error from making that 2, and the divisor
  // cannot be 0. Callers may divide by the result.
  return std::max(1, FloorToInt((room + spacing + Rounding) / std::max(cell + spacing, 1.0f)));
}

}  // namespace engine
