// What a component implements, beside deriving from Component, to hear of the pointer. An event goes to the nearest
// object, from the widget that was hit upwards, that has an enabled handler for it, and there to every such handler.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

struct PointerEvent {
  Vec2 position{0, 0};       // in pixels
  Vec2 pressPosition{0, 0};  // where the button went down
  Vec2 wheel{0, 0};          // notches
  Ref<SceneObject> hit;      // under the pointer; empty for a click made by code
};

// These two reach the object that was hit and all of its ancestors.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// Up goes to whoever got down, wherever the pointer is by then, and also when a drag takes the press away.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Down and up over the same handler, with no drag between.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // The button went down; it may or may not become a drag.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace engine
