// An OpenGL ES 3 context with no window and no need of a display, for tests and tools.
#pragma once

#include <functional>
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

// Runs `work` with an OpenGL ES 3 context current: the one that is, or else one made for it alone. False, with `work`
// not run, when there is none and the machine cannot provide one.
bool WithSomeContext(const std::function<void()>& work);

}  // namespace engine
