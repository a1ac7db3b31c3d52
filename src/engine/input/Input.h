// What the player does in this frame. Positions are in pixels, with the origin at the bottom left.
#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// "Down" and "Up" hold for the one frame of the change; "Held" from the frame of Down until before that of Up. The two
// never share a frame, however quick the press. The first finger on a touch screen also acts as the left mouse button,
// so code that wants one pointer reads only the mouse.
namespace Input {

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
// Down, and again at the system's repeat rate while held: for editing text.
bool KeyTyped(Key key);

Vec2 MousePosition();
Vec2 MouseDelta();
bool MouseDown(MouseButton button = MouseButton::Left);
bool MouseHeld(MouseButton button = MouseButton::Left);
bool MouseUp(MouseButton button = MouseButton::Left);
// Notches turned in this frame; positive y is away from the player, positive x to the right.
Vec2 Wheel();

std::span<const Touch> Touches();
float Axis(InputAxis axis);

// The UTF-8 text typed in this frame.
const std::string& TypedText();
// A text field turns this on while it is being edited, which brings up the system's input method.
void SetTextEntry(bool active);
bool TextEntry();

}  // namespace Input

// How a window, the driver or a test tells Input what happened. Each call takes effect in the next frame.
namespace InputFeed {

void SetKey(Key key, bool down);
void RepeatKey(Key key);
void MoveMouse(Vec2 position);
void SetMouseButton(MouseButton button, bool down);
void TurnWheel(Vec2 notches);
void SetTouch(int id, Vec2 position, bool down);
void SetStick(Vec2 tilt);
void TypeText(std::string text);
// Lets go of everything that is held, for when the window stops hearing of releases.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace engine
