/*
 * Runs other programs through popen: one to its end with its output gathered, the other an X
 * server that stays up behind an open pipe until its owner is destroyed.
 */
#include "play/Subprocess.h"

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
  // A command ended by a signal has no exit status and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay()
    : server_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset", "r"), pclose) {
  int display = 0;
  // exec keeps the shell's process number, so the number echoed first is the server's own.
  if (!server_ || std::fscanf(server_.get(), "%d %d", &process_, &display) != 2) {
    throw std::runtime_error("Xvfb did not start");
  }
  setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  // Must precede the release of server_, whose pclose waits for the process to end.
  kill(process_, SIGTERM);
}

}  // namespace barricade
