#include "engine/platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

// A signal handler can reach nothing but a static, and the request must outlast any one engine.
std::atomic<bool> signalled = false;

}  // namespace

void WatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { signalled = true; };
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignalled() { return signalled; }

}  // namespace engine
