// The base of the components that take part in drawing and pointing below a canvas.
#pragma once

#include "engine/base/Color.h"
#include "engine/toolkit/AnchoredRect.h"

namespace engine {

// What a widget inherits from those on its own object and on its ancestors.
struct WidgetScope {
  int sortingLayer = 0;
  int sortingOrder = 0;
  Color tint;
  Rect clip;  // in pixels
  bool blocksRaycasts = true;

  void ClipTo(const AnchoredRect& rect);
};

class Widget : public Component {
 public:
  static void Describe(Type<Widget>& type);

  // The rectangle on the same object, which is added if there is none.
  AnchoredRect& Frame() const;

  // Changes what this object and its descendants inherit.
  virtual void Narrow(WidgetScope& /*scope*/) const {}
  // Whether the pointer stops here, asked only for points of the rectangle, in the object's own space. Override it
  // to filter raycasts by shape.
  virtual bool CatchesPointer(Vec2 /*point*/) const { return false; }

 private:
  mutable Ref<AnchoredRect> frame_;
};

// <HitArea/>: catches the pointer without drawing anything.
class HitArea : public Widget {
 public:
  static void Describe(Type<HitArea>& type);

  bool CatchesPointer(Vec2 /*point*/) const override { return true; }
};

// <RectMask/>: nothing of this object or below it is drawn, or can be pointed at, outside its rectangle.
class RectMask : public Widget {
 public:
  static void Describe(Type<RectMask>& type);

  void Narrow(WidgetScope& scope) const override { scope.ClipTo(Frame()); }
};

// <CanvasGroup alpha="1" interactable="true" blocksRaycasts="true"/>: applies to this object and all below it.
class CanvasGroup : public Widget {
 public:
  static void Describe(Type<CanvasGroup>& type);

  void Narrow(WidgetScope& scope) const override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
