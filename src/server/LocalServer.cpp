/*
 * Sets up the services around one shared database and one route table, then opens the port.
 * Members are built in the order of their declaration, so the routes are registered before the
 * HTTP server can pass on a request.
 */
#include "server/LocalServer.h"

namespace barricade {
namespace {

constexpr const char* ContentFolder = "Server";

std::filesystem::path DatabaseFileIn(const std::filesystem::path& dataDir) {
  // The data folder may not exist yet on a first run, and SQLite does not create folders.
  std::filesystem::create_directories(dataDir);
  return dataDir / "server.db";
}

}  // namespace

LocalServer::LocalServer(const std::filesystem::path& dataDir, const std::filesystem::path& shippedDir, int port)
    : database_(DatabaseFileIn(dataDir)),
      platform_(routes_, database_, shippedDir / ContentFolder),
      accounts_(routes_, database_, shippedDir / ContentFolder),
      ads_(routes_, database_, shippedDir / ContentFolder),
      updates_(routes_, database_, dataDir / "patches"),
      http_(port, [this](const ServerRequest& request) { return routes_.Answer(request); }) {}

}  // namespace barricade
