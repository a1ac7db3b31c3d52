// The keys, remote-control buttons and game-pad buttons that the engine tells apart.
#pragma once

#include "engine/base/Enum.h"

namespace engine {

// A game pad's cross arrives as the four arrows, and its buttons as Joystick0 (A), 1 (B), 2 (X), 3 (Y), 10 (Start)
// and 11 (Back).
NAMED_ENUM(Key, Left, Right, Up, Down, Return, LineFeed, Escape, Pause, Menu, Home, End, Backspace, Delete, Tab, Space,
           LeftShift, RightShift, LeftControl, RightControl, W, A, S, D, Joystick0, Joystick1, Joystick2, Joystick3,
           Joystick10, Joystick11);

NAMED_ENUM(MouseButton, Left, Right, Middle);

// Horizontal and Vertical run from -1 to 1 (arrows, WASD or the left stick). MouseX and MouseY are a tenth of the
// pixels that the pointer moved in this frame.
NAMED_ENUM(InputAxis, Horizontal, Vertical, MouseX, MouseY);

}  // namespace engine
