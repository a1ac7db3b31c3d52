// Other programs, run by a test or a measurement.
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

// A shell command that runs beside us, and is asked to quit when this goes.
class BackgroundProgram {
 public:
  explicit BackgroundProgram(const std::string& command);
  ~BackgroundProgram();

  int Id() const { return process_; }
  // Waits for the next line of its output. Throws when it has ended instead.
  std::string ReadLine();

 private:
  std::string command_;
  std::unique_ptr<FILE, int (*)(FILE*)> output_;
  int process_ = 0;
};

// An X server of our own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  BackgroundProgram server_;
};

}  // namespace barricade
