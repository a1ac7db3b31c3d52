/*
 * Translates SDL events into calls on InputFeed. Handle picks the route by event type; whatever it
 * does not know goes to HandlePad, which ignores all but pad events. Keys and pad buttons are
 * looked up in two tables, and a code missing from its table is dropped. Mouse and finger
 * positions are both brought to the scale of Screen::Size with y pointing up, so the two can be
 * compared.
 */
#include "engine/platform/WindowInput.h"

#include <optional>
#include <span>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// These are key symbols, which follow the user's keyboard layout and not the place of the key.
// Several codes may lead to one Key.
constexpr std::pair<int, Key> KeyboardKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_SELECT, Key::Return},
    {'\n', Key::LineFeed},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_MENU, Key::Menu},
    {SDLK_APPLICATION, Key::Menu},
    {SDLK_HOME, Key::Home},
    {SDLK_AC_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
};

constexpr std::pair<int, Key> PadKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_A, Key::Joystick0},      {SDL_CONTROLLER_BUTTON_B, Key::Joystick1},
    {SDL_CONTROLLER_BUTTON_X, Key::Joystick2},      {SDL_CONTROLLER_BUTTON_Y, Key::Joystick3},
    {SDL_CONTROLLER_BUTTON_START, Key::Joystick10}, {SDL_CONTROLLER_BUTTON_BACK, Key::Joystick11},
};

std::optional<Key> KeyFor(std::span<const std::pair<int, Key>> keys, int code) {
  const auto found = std::ranges::find(keys, code, &std::pair<int, Key>::first);
  return found == keys.end() ? std::nullopt : std::optional(found->second);
}

void Paste() {
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  if (clipboard) InputFeed::TypeText(clipboard.get());
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && Input::TextEntry()) Paste();
  const std::optional<Key> key = KeyFor(KeyboardKeys, event.keysym.sym);
  // A held key makes SDL send more key-down events with repeat set. They go to RepeatKey, so
  // SetKey hears only real presses and releases.
  if (key) event.repeat ? InputFeed::RepeatKey(*key) : InputFeed::SetKey(*key, down);
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  // A track pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives fingers as fractions of the window, y downwards: (0.25, 0.25) on a screen of 800 by
  // 600 becomes (0.25, 0.75) * size = (200, 450).
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
  InputFeed::SetTouch(static_cast<int>(event.fingerId), position, event.type != SDL_FINGERUP);
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
  // Input itself lets the first finger act as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without this, a click that brings the window into focus would not arrive as a mouse event.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Where this fails there are simply no pads.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowInput::~WindowInput() {
  // The pads must be closed while the subsystem still runs; the map's own destructor would come
  // too late.
  pads_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputFeed::MoveMouse(ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEWHEEL:
      return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::TypeText(event.text.text);
    default:
      return HandlePad(event);
  }
}

void WindowInput::FollowTextEntry() const {
  // Does nothing while SDL already agrees with Input, so repeated calls do not restart the input
  // method.
  if (Input::TextEntry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  Input::TextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
}

// On a dense display a window's points are larger than its pixels.
Vec2 WindowInput::ToPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  // The half aims at the middle of the point. With a window of 400 by 300 and a screen of 800 by
  // 600, the top left (0, 0) becomes (0.5, 299.5) * 2 = (1, 599).
  return (Vec2(x, height - 1 - y) + 0.5f) * Screen::Size() / Vec2(width, height);
}

void WindowInput::HandleMouseButton(const SDL_MouseButtonEvent& event) const {
  // SDL numbers left, middle and right 1, 2 and 3, so this drops extra side buttons and leaves
  // only middle for the last case below.
  if (event.button > SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                : MouseButton::Middle;
  InputFeed::MoveMouse(ToPixels(event.x, event.y));
  InputFeed::SetMouseButton(button, event.state == SDL_PRESSED);
}

void WindowInput::HandlePad(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // On arrival this is a device index, but on removal an instance id, so the map is keyed by the
    // latter. SDL reports buttons and axes only for an open controller, which the map entry keeps
    // open.
    const int device = event.cdevice.which;
    pads_[SDL_JoystickGetDeviceInstanceID(device)] = {SDL_GameControllerOpen(device), SDL_GameControllerClose};
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    pads_.erase(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    const std::optional<Key> key = KeyFor(PadKeys, event.cbutton.button);
    if (key) InputFeed::SetKey(*key, event.cbutton.state == SDL_PRESSED);
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    // Each event carries one axis, so stick_ remembers the other. A raw value of 16384 gives about
    // 0.5; SDL's y grows downwards, hence the minus below.
    const float tilt = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = tilt;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -tilt;
    InputFeed::SetStick(stick_);
  }
}

}  // namespace engine
