// The account service: registration, login, visitors, the real-name step, and the pages that go with them.
#pragma once

#include "engine/storage/Database.h"
#include "server/Routes.h"

namespace barricade {

// Passwords and tokens are kept only as hashes, and of the real-name step only that it was done.
class AccountApi {
 public:
  AccountApi(Routes& routes, Database& database, const std::filesystem::path& content);

 private:
  JObject Register(const WebForm& form);
  JObject Login(const WebForm& form);
  JObject LoginVisitor(const WebForm& form);
  JObject BindCard(const WebForm& form);
  JObject OpenSession(const std::string& username, const std::string& password);
  ServerReply UserCenter(const ServerRequest& request);

  Database& database_;
  std::string userCenterPage_;
};

}  // namespace barricade
