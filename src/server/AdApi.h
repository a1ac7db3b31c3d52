// The ad server, which has one sample ad and rewards it once for each time a device fetched it.
#pragma once

#include "engine/storage/Database.h"
#include "server/Routes.h"

namespace barricade {

class AdApi {
 public:
  AdApi(Routes& routes, Database& database, const std::filesystem::path& content);

 private:
  JObject GetAd(const WebForm& form, const std::string& origin);
  JObject GetReward(const WebForm& form);

  Database& database_;
};

}  // namespace barricade
