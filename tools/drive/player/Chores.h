// What the reference player does between watching the battle.
#pragma once

#include <span>

namespace barricade {

// It starts on the bare main board, and may leave dialogs open.
struct Chore {
  void (*work)();
  // Seconds until it is looked at again.
  double interval;
};

// The most pressing first.
std::span<const Chore> Chores();

}  // namespace barricade
