/*
 * Turns reports of what the player did into a state that holds still for a whole frame. Each
 * InputFeed call only queues a closure. At the input phase, Advance clears the marks of the last
 * frame and then runs the queue from its front until a report returns false. That report stays in
 * front and is tried again in the next frame, so order is kept and nothing is lost. The Input
 * functions read the resulting state.
 */
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Engine.h"

namespace engine {
namespace {

constexpr float MouseAxisPerPixel = 0.1f;
constexpr float StickDeadZone = 0.2f;

// Only `held` outlives the frame; the two marks are cleared at the start of the next.
struct Switch {
  bool held = false;
  bool changed = false;
  bool repeated = false;

  bool Down() const { return held && changed; }
  bool Up() const { return !held && changed; }
};

// Reports wait in line and are applied at the start of a frame. One that would hide or reorder what the frame already
// holds (a release after its press, a move after a click, a key after text) holds the line up until the next frame.
class InputState : public Tracked {
 public:
  // False to be tried again in the next frame.
  using Report = std::function<bool()>;

  InputState() { Engine::Current().On(Phase::Input).Subscribe(this, &InputState::Advance); }

  void Queue(Report report) { reports_.push_back(std::move(report)); }

  // A report that changes nothing succeeds at once. A second change in one frame is refused: for a
  // press and release queued together, this frame shows Down and the next shows Up.
  bool Flip(Switch& which, bool down) {
    if (which.held == down) return true;
    if (which.changed || !text.empty()) return false;
    which.held = down;
    which.changed = flipped_ = true;
    return true;
  }

  // A repeat in the frame of the press has to wait, or KeyTyped would show the two as one.
  bool Repeat(Switch& which) {
    if (which.changed || which.repeated || !text.empty()) return false;
    which.repeated = flipped_ = true;
    return true;
  }

  // Moves within a frame add up: from x 10 to 15 to 18 gives a delta of 8. The very first position
  // gives none, as there is nothing to measure it from.
  bool Move(Vec2 position) {
    if (position == mouse) return true;
    if (flipped_) return false;
    if (hasMouse_) mouseDelta += position - mouse;
    mouse = position;
    hasMouse_ = true;
    return true;
  }

  bool Type(const std::string& typed) {
    if (!flipped_) text += typed;
    return !flipped_;
  }

  // A finger that began or ended in this frame takes no further report until the next, so a quick
  // tap still shows Began and then Ended. The release of an unknown finger is dropped.
  bool SetTouch(int id, Vec2 position, bool down) {
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    const bool known = touch != touches.end();
    if (!known && !down) return true;
    if (known && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;
    if (touches.empty()) firstFinger_ = id;
    // The mouse may already have moved when the button refuses. Trying again is harmless, since
    // Move accepts an unchanged position without adding to the delta.
    if (firstFinger_ == id && !(Move(position) && Flip(buttons[MouseButton::Left], down))) return false;
    if (known) *touch = {id, position, down ? TouchPhase::Moved : TouchPhase::Ended};
    if (!known) touches.push_back({id, position, TouchPhase::Began});
    return true;
  }

  // `&=` does not short-circuit, so everything is tried even after a refusal. What was pressed in
  // this very frame refuses, and the report runs again in the next frame for the rest.
  bool ReleaseAll() {
    bool done = true;
    for (const Touch& touch : std::vector(touches)) {
      if (touch.phase != TouchPhase::Ended) done &= SetTouch(touch.id, touch.position, false);
    }
    for (auto& [key, state] : keys) done &= Flip(state, false);
    for (auto& [button, state] : buttons) done &= Flip(state, false);
    stick = Vec2(0);
    return done;
  }

  std::map<Key, Switch> keys;
  std::map<MouseButton, Switch> buttons;
  std::vector<Touch> touches;
  Vec2 mouse{0}, mouseDelta{0}, wheel{0}, stick{0};
  std::string text;
  bool textEntry = false;

 private:
  void Advance() {
    // Building the switch from `held` alone resets the other two marks.
    for (auto& [key, state] : keys) state = {state.held};
    for (auto& [button, state] : buttons) state = {state.held};
    // Ended touches must go before the phases are reset, or they would stay in the list as
    // Stationary.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
    mouseDelta = wheel = Vec2(0);
    text.clear();
    // Must be cleared before the queue runs, as a leftover flip would refuse the moves and text
    // that waited for this frame.
    flipped_ = false;
    while (!reports_.empty() && reports_.front()()) reports_.pop_front();
  }

  std::deque<Report> reports_;
  // Chosen when a finger lands while no other is known. A second finger does not take over the
  // mouse when the first lifts.
  std::optional<int> firstFinger_;
  bool hasMouse_ = false;
  // Whether a switch has changed or repeated in this frame, after which moves and text wait.
  bool flipped_ = false;
};

InputState& State() { return Global<InputState>(); }

// One key alone beats the stick; both or neither leave it to the tilt. The range past the dead
// zone is stretched to start at 0, so a tilt of -0.6 gives -0.5.
float Direction(bool less, bool more, float tilt) {
  if (less != more) return more ? 1 : -1;
  return std::copysign(InverseLerp(StickDeadZone, 1, std::abs(tilt)), tilt);
}

}  // namespace

namespace Input {

// Asking for a key that was not reported yet adds it to the map as not held.
bool KeyDown(Key key) { return State().keys[key].Down(); }
bool KeyHeld(Key key) { return State().keys[key].held; }
bool KeyUp(Key key) { return State().keys[key].Up(); }
bool KeyTyped(Key key) { return KeyDown(key) || State().keys[key].repeated; }

Vec2 MousePosition() { return State().mouse; }
Vec2 MouseDelta() { return State().mouseDelta; }
bool MouseDown(MouseButton button) { return State().buttons[button].Down(); }
bool MouseHeld(MouseButton button) { return State().buttons[button].held; }
bool MouseUp(MouseButton button) { return State().buttons[button].Up(); }
Vec2 Wheel() { return State().wheel; }

// The span looks into the live list, so it must not be kept past this frame.
std::span<const Touch> Touches() { return State().touches; }

float Axis(InputAxis axis) {
  switch (axis) {
    case InputAxis::Horizontal:
      return Direction(KeyHeld(Key::Left) || KeyHeld(Key::A), KeyHeld(Key::Right) || KeyHeld(Key::D), State().stick.x);
    case InputAxis::Vertical:
      return Direction(KeyHeld(Key::Down) || KeyHeld(Key::S), KeyHeld(Key::Up) || KeyHeld(Key::W), State().stick.y);
    case InputAxis::MouseX:
      return MouseDelta().x * MouseAxisPerPixel;
    case InputAxis::MouseY:
      return MouseDelta().y * MouseAxisPerPixel;
  }
  return 0;
}

const std::string& TypedText() { return State().text; }
void SetTextEntry(bool active) { State().textEntry = active; }
bool TextEntry() { return State().textEntry; }

}  // namespace Input

namespace InputFeed {

void SetKey(Key key, bool down) {
  State().Queue([=] { return State().Flip(State().keys[key], down); });
}

void RepeatKey(Key key) {
  State().Queue([=] { return State().Repeat(State().keys[key]); });
}

void MoveMouse(Vec2 position) {
  State().Queue([=] { return State().Move(position); });
}

void SetMouseButton(MouseButton button, bool down) {
  State().Queue([=] { return State().Flip(State().buttons[button], down); });
}

void TurnWheel(Vec2 notches) {
  // Cannot refuse, but still waits its turn behind a report that did.
  State().Queue([=] {
    State().wheel += notches;
    return true;
  });
}

void SetTouch(int id, Vec2 position, bool down) {
  State().Queue([=] { return State().SetTouch(id, position, down); });
}

void SetStick(Vec2 tilt) {
  State().Queue([=] {
    State().stick = tilt;
    return true;
  });
}

void TypeText(std::string text) {
  // The closure keeps its text, because a refused report runs again.
  State().Queue([text = std::move(text)] { return State().Type(text); });
}

void ReleaseAll() {
  State().Queue([] { return State().ReleaseAll(); });
}

}  // namespace InputFeed

}  // namespace engine
