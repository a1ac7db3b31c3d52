#include "engine/platform/Heap.h"

#include <malloc.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr int Megabyte = 1 << 20;
// Addresses only: memory is taken as it is first used.
constexpr int Reserve = 256 * Megabyte;
constexpr int LargestReusedBuffer = 32 * Megabyte;

}  // namespace

void PrepareHeap() {
  mallopt(M_MMAP_THRESHOLD, LargestReusedBuffer);
  mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
  // One heap for all threads: what a worker or the renderer's threads free is there for the game to use again.
  mallopt(M_ARENA_MAX, 1);

  mallopt(M_TOP_PAD, Reserve);
  // Too large for the heap as it is, which therefore grows by the reserve.
  void* volatile probe = std::malloc(Megabyte);
  std::free(probe);
  mallopt(M_TOP_PAD, Megabyte);
}

}  // namespace engine
