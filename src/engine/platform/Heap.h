// Suits the C library's allocator to a game.
#pragma once

namespace engine {

// Call it first thing in a program. Much of a start is the system mapping and clearing fresh memory page by page; this
// has the large buffers of loading reused once they are freed, and the heap mapped in huge pages where that is offered.
void PrepareHeap();

}  // namespace engine
