// A player some days into the game, with something of everything, for the gallery and for tests.
#pragma once

namespace barricade {

class Driver;

// Turns a new game into theirs and restarts it: the tutorial done, level 64, 2,500 diamonds and some of every item,
// 15 heroes of which 5 fight, some research and gear, and today signed. Returns with nothing over the main board.
void BecomeSamplePlayer(Driver& driver);

// Waits for the main board of a game that is starting, and closes the dialogs that greet the player.
void AwaitClearBoard();

}  // namespace barricade
