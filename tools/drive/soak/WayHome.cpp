/*
 * Leads the game back to its main board one step at a time, looking at the state anew before each
 * step and preferring the guide to the back key. A board that is already free with its clock
 * running is left untouched.
 */
#include "drive/soak/WayHome.h"

#include "core/util/Timer.h"
#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "drive/GuideFollower.h"
#include "drive/Hands.h"
#include "drive/State.h"

namespace barricade {
namespace {

constexpr double StepSeconds = 0.6;
constexpr int MostSteps = 200;

bool BoardIsFree() {
  const auto onBoard = [](const hands::ReachableButton& button) { return button.name.starts_with("MainBoard."); };
  return !Timer::IsDialogShow() && !Timer::IsPlotShow() && std::ranges::any_of(hands::ReachableButtons(), onBoard);
}

void StepBack() {
  try {
    if (FollowGuide()) return;
  } catch (const CommandError&) {
    // The guide's button is still moving in, or lies under something that the back key closes.
  }
  // On a free board whose clock stands still no key is pressed, and the step merely waits.
  if (!BoardIsFree()) hands::PressKey(Key::Escape);
}

}  // namespace

void ReturnToBoard(Driver& driver) {
  for (int step = 0; step < MostSteps; ++step) {
    if (Engine::Current().QuitRequested()) driver.Restart();
    if (BoardIsFree() && Time::Scale() > 0) return;
    StepBack();
    hands::Wait(StepSeconds);
  }
  throw CommandError("there is no way back to the main board from " + DescribeState().ToString());
}

}  // namespace barricade
