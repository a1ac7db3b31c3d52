// What the command line chooses for a run of the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Engine.h"

namespace barricade {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct Options {
  // Portrait, or landscape on a TV, unless one was asked for.
  ScreenSize Size() const { return size.value_or(tv ? ScreenSize{1280, 720} : ScreenSize{540, 960}); }

  EngineOptions engine;
  std::optional<ScreenSize> size;
  // The TV build's configuration, with focus navigation.
  bool tv = false;
  // Empty: the local server runs in this process.
  std::string server;
};

// The driver also takes a seed and a start time, and always runs on a virtual clock.
enum class Program { Game, Driver };

// The body of a `main`: hands the options to `run` and returns its exit code. A bad option gets the usage and the code
// 2; an exception from `run` is printed and gives 1.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& run);

}  // namespace barricade
