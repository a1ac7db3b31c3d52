/*
 * Starts SDL's video on its offscreen driver, then makes a hidden window and an ES 3 context on
 * it. The members are declared in that order, so they are released in reverse: context, window,
 * video. A failure part way throws and releases what was already made.
 */
#include "engine/render/OffscreenContext.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Fail() {
  throw std::runtime_error(std::string("Cannot draw off screen with OpenGL ES 3: ") + SDL_GetError());
}

}  // namespace

OffscreenContext::Video::Video() {
  // SDL would otherwise catch interrupt and terminate signals and turn them into quit events. Both
  // hints must be set before the video starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority wins even over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
}

OffscreenContext::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

OffscreenContext::OffscreenContext() : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // The attributes apply to windows and contexts made afterwards, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Frames are drawn into buffers of their own, so the size of this one does not matter.
  window_.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!window_) Fail();
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail();
}

bool WithSomeContext(const std::function<void()>& work) {
  std::optional<OffscreenContext> made;
  if (!SDL_GL_GetCurrentContext()) {
    try {
      made.emplace();
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  // Stands outside the `try`, so an error thrown by `work` reaches the caller and is not taken for
  // a missing context.
  work();
  return true;
}

}  // namespace engine
