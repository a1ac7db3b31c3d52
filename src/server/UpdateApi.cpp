#include "server/UpdateApi.h"

#include "core/security/MD5Util.h"
#include "core/update/PatchIndex.h"
#include "engine/storage/Files.h"

namespace barricade {
namespace {

constexpr const char* DownloadPath = "/patch";

std::map<std::string, Patch> PatchFiles(const std::filesystem::path& folder) {
  std::map<std::string, Patch> files;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.starts_with('.')) continue;
    files[name] = {.Size = static_cast<float>(entry.file_size()), .MD5 = MD5Util::GetMD5ForFile(entry.path())};
  }
  return files;
}

}  // namespace

UpdateApi::UpdateApi(Routes& routes, Database& database, std::filesystem::path folder)
    : database_(database), folder_(std::move(folder)) {
  database_.Run("CREATE TABLE IF NOT EXISTS patches(name TEXT PRIMARY KEY, version INTEGER, size TEXT, md5 TEXT)");
  routes.Post("/api/update/check", [this](const ServerRequest& request) { return Check(request); });
  routes.Get(DownloadPath, [this](const ServerRequest& request) { return Download(request); });
}

ServerReply UpdateApi::Check(const ServerRequest& request) {
  const JObject client = JObject::OptParse(WebForm::Decode(request.body).Find("P").value_or(""));
  if (!client["patchVersion"].IsNumber()) return JsonReply({{"E", "Malformed request"}});
  database_.Transaction([this] { RecordChanges(); });
  PatchMap patches;
  for (const Database::Row& row : database_.Run("SELECT name, version, size, md5 FROM patches ORDER BY name")) {
    patches.emplace_back(row[0], Patch{std::stoi(row[1]), std::stof(row[2]), row[3]});
  }
  const int level = PatchLevel();
  const UpdateType type = client["patchVersion"].AsInt() < level ? UpdateType::Patch : UpdateType::NoUpdate;
  return JsonReply({{"P", JObject{{"Type", static_cast<int>(type)},
                                  {"PatchVersion", level},
                                  {"Info", "Patches from the local server"},
                                  {"URL", request.origin + DownloadPath + "?name={0}&version={1}"},
                                  {"Patches", Patch::DicToJObj(patches)}}}});
}

// Only a name that a check has listed is served, so no request can reach outside the folder.
ServerReply UpdateApi::Download(const ServerRequest& request) {
  const std::string name = WebForm::Decode(request.query).Find("name").value_or("");
  const bool listed = !database_.Run("SELECT name FROM patches WHERE name = ?", {name}).empty();
  std::optional<std::string> bytes = listed ? TryReadFile(folder_ / name) : std::nullopt;
  if (!bytes) return ServerReply::Error(404, "No such patch");
  return {200, "application/octet-stream", std::move(*bytes)};
}

void UpdateApi::RecordChanges() {
  std::map<std::string, Patch> changed = PatchFiles(folder_);
  for (const Database::Row& known : database_.Run("SELECT name, md5 FROM patches")) {
    // A file that is gone gets an entry without a digest here, which tells clients to delete theirs.
    if (changed[known[0]].MD5 == known[1]) changed.erase(known[0]);
  }
  const std::string level = std::to_string(PatchLevel() + 1);
  for (const auto& [name, patch] : changed) {
    database_.Run("INSERT OR REPLACE INTO patches VALUES(?, ?, ?, ?)",
                  {name, level, std::to_string(patch.Size), patch.MD5});
  }
}

int UpdateApi::PatchLevel() { return std::stoi(database_.Run("SELECT IFNULL(MAX(version), 0) FROM patches").at(0)[0]); }

}  // namespace barricade
