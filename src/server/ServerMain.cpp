// barricade-server: the local server on its own, until it is told to stop.
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "server/LocalServer.h"

namespace {

constexpr int DefaultPort = 8470;
constexpr int UsageExitCode = 2;

void Serve(const std::filesystem::path& dataDir, int port) {
  // Blocked before the server's thread starts, so that they can only arrive here.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const barricade::LocalServer server(dataDir, engine::DataFolder::Shipped(), port);
  fmt::print("Listening on {}\n", server.Origin());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  int port = DefaultPort;
  std::string dataDir;
  CLI::App app("Barricade's local server: game service, accounts, ads and updates, on the loopback address.");
  app.add_option("--port", port, "The port to listen on; 0 is any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--data-dir", dataDir, "The folder of the database, whose patches/ holds the patches")
      ->required()
      ->check([](const std::string& path) { return path.empty() ? "expected a folder" : ""; });
  // A bad option gets the usage and the code 2, as with the game.
  app.failure_message(CLI::FailureMessage::help);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? EXIT_SUCCESS : UsageExitCode;
  }
  return engine::Guarded([&] { Serve(dataDir, port); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
