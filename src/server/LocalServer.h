// All the services that the game talks to, behind one loopback port. It runs on its own thread and needs no engine.
#pragma once

#include <filesystem>
#include <string>

#include "server/AccountApi.h"
#include "server/AdApi.h"
#include "server/PlatformApi.h"
#include "server/UpdateApi.h"

namespace barricade {

class LocalServer {
 public:
  // `dataDir` holds the database and the folder "patches"; `shippedDir` is the built content. Port 0 is any free one.
  // Throws when the port, the database or the content cannot be had.
  LocalServer(const std::filesystem::path& dataDir, const std::filesystem::path& shippedDir, int port = 0);

  // Such as "http://127.0.0.1:8470".
  std::string Origin() const { return http_.Origin(); }

 private:
  Database database_;
  Routes routes_;
  PlatformApi platform_;
  AccountApi accounts_;
  AdApi ads_;
  UpdateApi updates_;
  // Last, so that its thread runs only while all of the above stands.
  HttpServer http_;
};

}  // namespace barricade
