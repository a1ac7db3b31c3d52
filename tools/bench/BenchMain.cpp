#include "Bench.h"

int main(int argc, char** argv) { return barricade::Bench::Run({argv + 1, argv + argc}); }
