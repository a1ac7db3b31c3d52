// Suits the C library's allocator to a game.
#pragma once

namespace engine {

// Call it first thing in a program. Much of a start is the system mapping and clearing fresh memory page by page; this
// has the large buffers of loading reused once they are freed. Huge pages would save a few milliseconds of that, but
// each holds 2 MB wherever a byte of it is in use, and left the game about 2 MB larger at its peak.
void PrepareHeap();

}  // namespace engine
