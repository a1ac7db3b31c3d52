// A window onto content that is moved by dragging and by the wheel.
//
//   <Object size="900 1200">
//     <ScrollView vertical="true" horizontal="false" elastic="true" inertia="true"/>
//     <Object name="Content" anchor="stretch-top"> <ColumnLayout spacing="16" fit="height"/> … </Object>
//   </Object>
//
// It masks its own rectangle and catches the pointer over it. `viewport` is by default its own rectangle, and
// `content`, which must be a child of the viewport, the viewport's first child.
#pragma once

#include <optional>

#include "engine/toolkit/PointerHandlers.h"
#include "engine/toolkit/Widget.h"

namespace engine {

// It moves in real time. Code may move the content directly; out of bounds it springs back.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  // How far the content is scrolled from its top left corner, to the right and down, and how far it can be.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  // From (0, 0), which shows the bottom left of the content, to (1, 1), which shows the top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

  void Narrow(WidgetScope& scope) const override { scope.ClipTo(Viewport()); }
  bool CatchesPointer(Vec2 /*point*/) const override { return true; }
  void OnDragPossible(const PointerEvent& /*event*/) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }
  void OnWheel(const PointerEvent& event) override;

  Ref<AnchoredRect> viewport;
  Ref<AnchoredRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  bool inertia = true;
  float wheelStep = 160;  // units a notch

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  AnchoredRect& Viewport() const { return viewport ? *viewport : Frame(); }
  Vec2 Bounded(Vec2 offset) const { return glm::clamp(offset, Vec2(0), MaxOffset()); }
  // Moves there over `duration`, unless the player takes hold of the content first.
  void GlideTo(Vec2 offset, float duration);
  bool IsGliding() const { return glide_.has_value(); }

 private:
  struct Glide {
    Vec2 from, to;
    float duration;
    float elapsed = 0;
  };

  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 PointerOffset(Vec2 pixel) const;
  void AdvanceGlide(float seconds);
  void Coast(float seconds);

  Vec2 velocity_{0, 0};
  Vec2 lastOffset_{0, 0};
  Vec2 grip_{0, 0};
  bool dragging_ = false;
  std::optional<Glide> glide_;
};

}  // namespace engine
