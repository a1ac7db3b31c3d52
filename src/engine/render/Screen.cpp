/*
 * Keeps the screen's size, safe area and UI scale in one global state that the static methods read
 * and write. `SetSize` resets the safe area, so `SetSafeArea` has to follow it.
 */
#include "engine/render/Screen.h"

#include "engine/base/Global.h"

namespace engine {
namespace {

struct ScreenState {
  glm::ivec2 size{540, 960};
  // Initialised from `size`, which must therefore stay declared before it.
  Rect safeArea{{0, 0}, size};
  float uiScale = 1;
};

}  // namespace

int Screen::Width() { return Global<ScreenState>().size.x; }

int Screen::Height() { return Global<ScreenState>().size.y; }

Vec2 Screen::Size() { return Global<ScreenState>().size; }

Rect Screen::SafeArea() { return Global<ScreenState>().safeArea; }

float Screen::UiScale() { return Global<ScreenState>().uiScale; }

void Screen::SetSize(int width, int height) {
  ScreenState& state = Global<ScreenState>();
  // A minimised window may report 0, and the limit of 1 keeps divisions by the size valid.
  state.size = {std::max(width, 1), std::max(height, 1)};
  state.safeArea = {{0, 0}, state.size};
}

void Screen::SetSafeArea(Rect area) { Global<ScreenState>().safeArea = area; }

void Screen::SetUiScale(float scale) { Global<ScreenState>().uiScale = scale; }

}  // namespace engine
