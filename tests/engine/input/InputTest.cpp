/*
 * Feeds raw mouse, key, touch and stick events to InputFeed and checks what Input reports after
 * each Step. What is fed shows up at the next Step at the earliest, and events that would blot
 * each other out within one frame are spread over several, so the tests count frames closely.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
  InputFeed::MoveMouse({10, 20});
  InputFeed::SetMouseButton(MouseButton::Left, true);
  InputFeed::SetMouseButton(MouseButton::Left, false);
  InputFeed::MoveMouse({40, 20});
  EXPECT_FALSE(Input::MouseDown());

  Step();
  EXPECT_TRUE(Input::MouseDown() && Input::MouseHeld() && !Input::MouseUp());
  EXPECT_EQ(Input::MouseDelta(), Vec2(0, 0));
  Step();
  EXPECT_TRUE(!Input::MouseDown() && !Input::MouseHeld() && Input::MouseUp());
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
  Step();
  EXPECT_FALSE(Input::MouseUp());
  // The move fed after the release waits for this third frame, so the release was still seen at x
  // 10. Its 30 pixels give an axis of 3, a tenth per pixel.
  EXPECT_FLOAT_EQ(Input::Axis(InputAxis::MouseX), 3);
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
  InputFeed::TypeText("ab");
  InputFeed::SetKey(Key::Backspace, true);
  InputFeed::RepeatKey(Key::Backspace);
  InputFeed::TypeText("c");
  std::string seen;
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    // A frame adds at most one mark, put before its text, so the two deletions must come in
    // separate frames, and "ab" in an earlier one.
    seen += (Input::KeyTyped(Key::Backspace) ? "<" : "") + Input::TypedText();
  }
  EXPECT_EQ(seen, "ab<<c");
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouse) {
  InputFeed::SetTouch(7, {5, 5}, true);
  InputFeed::SetTouch(8, {90, 90}, true);
  Step();
  EXPECT_EQ(Input::Touches().size(), 2u);
  EXPECT_TRUE(Input::MouseDown());

  InputFeed::SetTouch(8, {80, 80}, false);
  Step();
  // An ended touch stays listed for the frame in which it ends, so index 1 is still finger 8.
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::MouseHeld());
  EXPECT_EQ(Input::MousePosition(), Vec2(5, 5));

  InputFeed::ReleaseAll();
  Step();
  EXPECT_TRUE(Input::MouseUp());
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AxesFollowKeysBeforeTheStick) {
  InputFeed::SetStick({0.1f, -1});
  Step();
  // A tilt of 0.1 is too slight to count, while the full tilt passes unchanged until W turns it
  // from -1 to 1.
  EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 0);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), -1);
  InputFeed::SetKey(Key::W, true);
  InputFeed::SetKey(Key::Left, true);
  Step();
  EXPECT_EQ(Input::Axis(InputAxis::Horizontal), -1);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), 1);
}

}  // namespace
}  // namespace engine
