// Other programs, run by a test.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace barricade {

struct ProgramResult {
  int exitCode;
  std::string output;
};

// Runs a shell command to its end.
ProgramResult RunShell(const std::string& command);

// An X server of the test's own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> server_;
  int process_ = 0;
};

}  // namespace barricade
