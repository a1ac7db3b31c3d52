// An engine with the UI camera and a canvas, and a hand to work the pointer. Two units make one pixel.
#pragma once

#include "engine/input/Input.h"
#include "engine/toolkit/AnchoredRect.h"
#include "support/EngineTest.h"

namespace engine {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << " " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class WidgetTest : public EngineTest {
 protected:
  Ref<SceneObject> Show(const std::string& objects) {
    const Ref<SceneObject> view = Build("<Object anchor='stretch'>" + objects + "</Object>", canvas);
    Step();
    return view;
  }

  template <class T = AnchoredRect>
  T& The(std::string_view name) const {
    return *canvas->FindDescendant(name)->Get<T>();
  }

  Vec2 PixelOf(std::string_view name) const { return The(name).ScreenRect().Center(); }

  void MoveTo(Vec2 pixel) {
    InputFeed::MoveMouse(pixel);
    Step();
  }

  void SetButton(bool down) {
    InputFeed::SetMouseButton(MouseButton::Left, down);
    Step();
  }

  void Tap(Vec2 pixel) {
    MoveTo(pixel);
    SetButton(true);
    SetButton(false);
  }

  // Leaves the button down.
  void Drag(Vec2 from, Vec2 way) {
    constexpr int Frames = 10;
    MoveTo(from);
    SetButton(true);
    for (int frame = 1; frame <= Frames; ++frame) MoveTo(from + way * (static_cast<float>(frame) / Frames));
  }

  // The camera and the canvas, built again after a restart.
  void Stage() {
    eye = Build("<Object position='0 0 -10'><Camera orthographic='true'/></Object>");
    canvas = Build("<Object layer='UI'><Canvas/></Object>");
  }

  WidgetTest() { Stage(); }

  Ref<SceneObject> eye;
  Ref<SceneObject> canvas;
};

}  // namespace engine
