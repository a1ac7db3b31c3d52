#include "engine/render/Screen.h"

#include "engine/base/Global.h"

namespace engine {
namespace {

struct ScreenState {
  glm::ivec2 size{540, 960};
  Rect safeArea{{0, 0}, size};
};

}  // namespace

int Screen::Width() { return Global<ScreenState>().size.x; }

int Screen::Height() { return Global<ScreenState>().size.y; }

Vec2 Screen::Size() { return Global<ScreenState>().size; }

Rect Screen::SafeArea() { return Global<ScreenState>().safeArea; }

void Screen::SetSize(int width, int height) { Global<ScreenState>() = {{std::max(width, 1), std::max(height, 1)}}; }

void Screen::SetSafeArea(Rect area) { Global<ScreenState>().safeArea = area; }

}  // namespace engine
