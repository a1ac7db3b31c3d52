// The surface that the game is shown on, in pixels with the origin at the bottom left.
#pragma once

#include "engine/base/Math.h"

namespace engine {

// 540 by 960 until whoever owns the window says otherwise.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  // The part that no notch or rounded corner hides.
  static Rect SafeArea();
  // Pixels of the screen per pixel of the UI's layout, in the largest canvas: 1 until the UI says otherwise. Textures
  // drawn at the UI's scale are sent to the device with no more detail than this shows.
  static float UiScale();

  // Each side is at least 1. The safe area becomes the whole screen.
  static void SetSize(int width, int height);
  static void SetSafeArea(Rect area);
  static void SetUiScale(float scale);
};

}  // namespace engine
