// Components that place an object's active children, or size it to its content. An object has at most one.
//
//   <RowLayout spacing="12" padding="l b r t" align="center" expand="false" fill="false" fit="none"/>
//   <ColumnLayout …the same… align="top"/>
//   <GridLayout cellSize="200 240" spacing="16 16" columns="0" padding="0" align="top" fit="height"/>
//   <ContentFit fit="width" padding="0" maxWidth="0"/>   sizes the object to the text on it, or to source="#Label"
//   <LayoutItem preferredWidth="-1" preferredHeight="-1" flexible="0" ignore="false"/>       on a child
//
// `fit` (none, width, height, both) sizes the object itself to its content. Children of rows and columns keep their
// own sizes, so a label that is to push its neighbours along needs a ContentFit. `expand` shares out the spare length
// equally, `flexible` by weight, and `fill` stretches the children across. columns="0" is as many as fit.
#pragma once

#include <vector>

#include "engine/toolkit/Alignment.h"
#include "engine/toolkit/Widget.h"

namespace engine {

class Graphic;

NAMED_ENUM(Fit, None, Width, Height, Both);

// Layouts run once a frame, before drawing, and only those whose content has changed.
class Layout : public Widget {
 public:
  static void Describe(Type<Layout>& type);
  // Runs all that are due now, for code that must read sizes or positions in the frame in which it changed them.
  static void Flush();
  // Has the layout on `object`, if any, run again. Needed only after changing a layout's own fields.
  static void MarkStale(const SceneObject* object);

  Fit fit = Fit::None;
  Vec4 padding{0, 0, 0, 0};

 protected:
  void OnEnable() override { MarkStale(&Object()); }
  void OnChildrenChanged() override { MarkStale(&Object()); }

  virtual void Arrange() = 0;
  bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
  // Makes room for that much content and the padding, if this axis is fitted.
  void FitTo(int axis, float contentLength);
  Rect Inner() const { return Inset(Frame().Area(), padding); }
  std::vector<AnchoredRect*> Items() const;

 private:
  bool queued_ = false;
};

class LayoutItem : public Widget {
 public:
  static void Describe(Type<LayoutItem>& type);
  // The size that `rect` asks of a layout.
  static Vec2 SizeOf(const AnchoredRect& rect);

  // Below 0: the rectangle's own.
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexible = 0;
  bool ignore = false;
};

class ContentFit : public Layout {
 public:
  static void Describe(Type<ContentFit>& type);
  ContentFit() { fit = Fit::Width; }

  // On this object, which is the default, or on a child.
  Ref<Graphic> source;
  // A longer text wraps instead of making the object wider than this; 0 is no limit.
  float maxWidth = 0;

 protected:
  void Arrange() override;
};

class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout>& type);

  float spacing = 0;
  Alignment align;
  bool expand = false;
  bool fill = false;

 protected:
  LineLayout(int axis, Alignment alignment) : align(alignment), axis_(axis) {}
  void Arrange() override;

 private:
  struct Slot {
    AnchoredRect* rect;
    Vec2 size;
    float weight;
  };

  std::vector<Slot> Slots() const;
  float Length(const std::vector<Slot>& slots) const;
  void ShareSpareRoom(std::vector<Slot>& slots) const;

  int axis_;
};

class RowLayout : public LineLayout {
 public:
  static void Describe(Type<RowLayout>& type);
  RowLayout() : LineLayout(0, Alignment::Center) {}
};

class ColumnLayout : public LineLayout {
 public:
  static void Describe(Type<ColumnLayout>& type);
  ColumnLayout() : LineLayout(1, Alignment::Top) {}
};

class GridLayout : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;
  Alignment align = Alignment::Top;

 protected:
  void Arrange() override;
};

// How many cells fit side by side into `room`; at least one.
int CellsThatFit(float room, float cell, float spacing);

}  // namespace engine
