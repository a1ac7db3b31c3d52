// An OpenGL ES 3 context with no window and no need of a display, for tests and tools.
#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

// Current on the constructing thread for as long as it lives. Throws when the machine cannot provide one.
class OffscreenContext {
 public:
  OffscreenContext();

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
