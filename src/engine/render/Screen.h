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

  // Each side is at least 1. The safe area becomes the whole screen.
  static void SetSize(int width, int height);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
