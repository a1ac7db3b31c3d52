// What tells one build or deployment from another. Whoever starts the game sets it before the client is created.
#pragma once

#include <string>

namespace barricade {

struct BuildSettings {
  static BuildSettings& Current();

  BuildSettings();

  // Points all four services at one server, such as "http://127.0.0.1:8470".
  void UseServer(std::string origin);
  void UseTvConfig() { configResource = "ClientConfigTV"; }

  std::string appId;
  std::string configResource = "ClientConfig";

  // Origins, without a slash at the end. Every request to an empty one fails.
  std::string platformUrl;
  std::string accountUrl;
  std::string userCenterUrl;
  std::string adUrl;
};

}  // namespace barricade
