// The resizable window with its OpenGL ES 3 context, and the loop that runs an engine in it.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title;
  // In points, which on a dense display are several pixels each.
  int width = 0;
  int height = 0;
  // Keeps the shape, but opens smaller on a desktop that has no room for it.
  bool shrinkToFit = false;
  // The path of a picture.
  std::string icon;
};

// Make it before the Engine, so that a machine that cannot show the game is refused before any save is touched.
class Window {
 public:
  // Throws, saying what to do about it, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);

  // Runs the current engine until it asks to quit, the window is closed or a quit signal comes; calling `Quit` is
  // left to the caller. While the window is hidden or minimised the engine is paused. `afterFirstFrame` runs once the
  // first frame is on the screen: work that the first sight of the game need not wait for.
  void Run(const std::function<void()>& afterFirstFrame = {});

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::string icon_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
