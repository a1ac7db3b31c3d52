// Turns the mouse, or the first finger, into events for the widgets under it.
#pragma once

#include <vector>

#include "engine/toolkit/PointerHandlers.h"

namespace engine {

// It works by itself from the moment there is a canvas, and does nothing in a frame in which the pointer rests.
class Pointer {
 public:
  // The topmost object that catches the pointer at that pixel, if any.
  static Ref<SceneObject> Raycast(Vec2 pixel);
  static bool IsOverUi();
  // Clicks every click handler on `object` itself, as a tap would, but without asking what covers it.
  static void SendClick(SceneObject& object);
  // Ends the editing of whichever input field is active.
  static void ClearSelection();

  // One frame's events.
  void Update();

 private:
  void Hover();
  void Press();
  void Drag();
  void Release();

  PointerEvent event_;
  std::vector<Ref<SceneObject>> hovered_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> clickable_;
  Ref<SceneObject> draggable_;
  bool dragging_ = false;
};

}  // namespace engine
