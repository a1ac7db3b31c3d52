// The fixture of scenarios that begin at the main board: the tutorial is over, the day is signed, and two heroes fight.
#pragma once

#include "play/PlayTest.h"

namespace barricade {

class BoardTest : public PlayTest {
 protected:
  void SetUp() override { OpenBoard(); }
  // Runs once, when the services have loaded and before the battle scene has: the place to give the player things.
  virtual void PreparePlayer() {}

  // For a fixture that overrides `SetUp` to change `options` first.
  void OpenBoard();
  // After a restart.
  void WaitForBoard();

  int Diamonds();
  std::string TopView() { return Views().back(); }
};

}  // namespace barricade
