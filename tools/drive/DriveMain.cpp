// barricade-drive: one command a line on standard input, one line of JSON for each on standard output.

#include <iostream>

#include "drive/Driver.h"
#include "engine/base/Strings.h"
#include "engine/platform/QuitSignals.h"

namespace barricade {
namespace {

int Run(const Options& options) {
  WatchQuitSignals();
  Driver driver(options);
  for (std::string line; !QuitSignalled() && std::getline(std::cin, line);) {
    if (Trim(line).empty()) continue;
    std::cout << driver.Run(line).ToString() << std::endl;
    if (Engine::Current().QuitRequested()) break;
  }
  return driver.Finish();
}

}  // namespace
}  // namespace barricade

int main(int argc, char** argv) {
  return barricade::RunProgram(barricade::Program::Driver, argc, argv, barricade::Run);
}
