/*
 * Runs shell commands through popen, either to their end with all output collected, or beside the
 * caller with output read line by line. A background command first prints its process id, which
 * the constructor consumes, so a caller's first ReadLine gets the command's own output.
 */
#include "drive/Subprocess.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace barricade {

ProgramResult RunShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run " + command);
  std::string output;
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output.push_back(static_cast<char>(byte));
  const int status = pclose(pipe);
  // A status that is not a normal exit has no exit code and becomes -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

BackgroundProgram::BackgroundProgram(const std::string& command)
    : command_(command), output_(popen(("echo $$; exec " + command).c_str(), "r"), pclose) {
  if (!output_) throw std::runtime_error("Cannot run " + command);
  // The exec keeps the shell's process id, so the number echoed is also that of the command.
  process_ = std::stoi(ReadLine());
}

// The signal must come before output_ is destroyed, because pclose waits for the program to end.
BackgroundProgram::~BackgroundProgram() { kill(process_, SIGTERM); }

std::string BackgroundProgram::ReadLine() {
  std::string line;
  for (int byte; (byte = std::fgetc(output_.get())) != '\n'; line.push_back(static_cast<char>(byte))) {
    if (byte == EOF) throw std::runtime_error("This ended too early: " + command_);
  }
  return line;
}

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay() : server_("Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset") {
  setenv("DISPLAY", (":" + server_.ReadLine()).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace barricade
