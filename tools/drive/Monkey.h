// A player with no idea, for finding what breaks.
#pragma once

namespace barricade {

class Driver;

// Taps, drags, presses keys, types, waits and leaves, as the game's seed decides. Whenever it manages to quit the game
// it starts it again; returns how often. Throws CommandError as soon as a balance is negative.
int RunMonkey(Driver& driver, int actions);
// For that much time in the foreground, and in one engine: it always answers that it wants to stay.
void RunMonkeyWithoutQuitting(double seconds);

}  // namespace barricade
