// The update server, which offers the files of one folder as patches.
#pragma once

#include "engine/storage/Database.h"
#include "server/Routes.h"

namespace barricade {

// Whenever a check finds that files were added, changed or removed, those files get the next patch level.
class UpdateApi {
 public:
  UpdateApi(Routes& routes, Database& database, std::filesystem::path folder);

 private:
  ServerReply Check(const ServerRequest& request);
  ServerReply Download(const ServerRequest& request);
  void RecordChanges();
  int PatchLevel();
  // The JSON object of all patches at the level.
  std::string Listing(int level);

  Database& database_;
  std::filesystem::path folder_;
};

}  // namespace barricade
