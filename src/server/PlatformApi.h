// The game-service platform: event reports, remote configuration, orders and redeem codes, and a sandbox to pay in.
#pragma once

#include "engine/storage/Database.h"
#include "server/Routes.h"

namespace barricade {

class PlatformApi {
 public:
  PlatformApi(Routes& routes, Database& database, const std::filesystem::path& content);

 private:
  JToken Upload(const JObject& payload);
  JToken CreateOrder(const JObject& payload, const std::string& origin);
  JToken GetPayResult(const JObject& payload);
  JToken Acknowledge(const JObject& payload);
  JToken UseRedeemCode(const JObject& payload);
  ServerReply Pay(const ServerRequest& request);

  Database& database_;
  JObject remoteConfig_;
  JArray products_;
  JObject redeemCodes_;
};

}  // namespace barricade
