// Passes a window's mouse, touch, keyboard and game-pad events on to Input.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/base/Math.h"

namespace engine {

class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window);
  WindowInput(const WindowInput&) = delete;
  ~WindowInput();

  void Handle(const SDL_Event& event);
  // Turns the system's input method on or off, as the text fields ask.
  void FollowTextEntry() const;

 private:
  Vec2 ToPixels(int x, int y) const;
  void HandleMouseButton(const SDL_MouseButtonEvent& event) const;
  void HandlePad(const SDL_Event& event);

  SDL_Window* window_;
  std::map<SDL_JoystickID, std::shared_ptr<SDL_GameController>> pads_;
  Vec2 stick_{0, 0};
};

}  // namespace engine
