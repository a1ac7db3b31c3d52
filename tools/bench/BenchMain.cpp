/*
 * Prepares the heap, then runs the measurements named on the command line.
 */
#include "Bench.h"
#include "engine/platform/Heap.h"

int main(int argc, char** argv) {
  engine::PrepareHeap();
  return barricade::Bench::Run({argv + 1, argv + argc});
}
