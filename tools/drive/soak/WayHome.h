// Proves that the game is in no dead end.
#pragma once

namespace barricade {

class Driver;

// Follows the guide and presses the back key until nothing covers the main board and the battle's clock runs. Throws
// CommandError when two minutes of that do not lead there.
void ReturnToBoard(Driver& driver);

}  // namespace barricade
