#include "server/UpdateApi.h"

#include "core/json/JsonWriter.h"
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
  database_.Run("CREATE TABLE IF NOT EXISTS listing(level INTEGER PRIMARY KEY, patches TEXT)");
  // A check asks for the highest level and for the patches that are not deleted, which a list of many deletions would
  // otherwise have it read whole for.
  database_.Run("CREATE INDEX IF NOT EXISTS patch_levels ON patches(version)");
  database_.Run("CREATE INDEX IF NOT EXISTS live_patches ON patches(name, md5) WHERE md5 <> ''");
  routes.Post("/api/update/check", [this](const ServerRequest& request) { return Check(request); });
  routes.Get(DownloadPath, [this](const ServerRequest& request) { return Download(request); });
}

ServerReply UpdateApi::Check(const ServerRequest& request) {
  const JObject client = JObject::OptParse(WebForm::Decode(request.body).Find("P").value_or(""));
  if (!client["patchVersion"].IsNumber()) return JsonReply({{"E", "Malformed request"}});
  database_.Transaction([this] { RecordChanges(); });
  const int level = PatchLevel();
  const UpdateType type = client["patchVersion"].AsInt() < level ? UpdateType::Patch : UpdateType::NoUpdate;
  const JObject offer{{"Type", static_cast<int>(type)},
                      {"PatchVersion", level},
                      {"Info", "Patches from the local server"},
                      {"URL", request.origin + DownloadPath + "?name={0}&version={1}"}};
  std::string body;
  JsonWriter writer(body);
  writer.WriteObjectStart();
  writer.WritePropertyName("P");
  writer.WriteObjectStart();
  for (const auto& [name, value] : offer) {
    writer.WritePropertyName(name);
    value.Write(writer);
  }
  writer.WritePropertyName("Patches");
  writer.WriteJson(Listing(level));
  writer.WriteObjectEnd();
  writer.WriteObjectEnd();
  return {200, "application/json", std::move(body)};
}

// Every change to the table gives the changed rows a new level, so a list written once serves each check until the
// level moves on. It is written row by row, as it may list many thousands of deletions.
std::string UpdateApi::Listing(int level) {
  const std::vector<Database::Row> kept =
      database_.Run("SELECT patches FROM listing WHERE level = ?", {std::to_string(level)});
  if (!kept.empty()) return kept[0][0];
  std::string patches;
  JsonWriter writer(patches);
  writer.WriteObjectStart();
  for (const Database::Row& row : database_.Run("SELECT name, version, size, md5 FROM patches ORDER BY name")) {
    writer.WritePropertyName(row[0]);
    Patch{std::stoi(row[1]), std::stof(row[2]), row[3]}.ToJObject().Write(writer);
  }
  writer.WriteObjectEnd();
  database_.Transaction([&] {
    database_.Run("DELETE FROM listing");
    database_.Run("INSERT INTO listing VALUES(?, ?)", {std::to_string(level), patches});
  });
  return patches;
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
  // A patch already deleted stays so until its file comes back, which lists it among the files; so only the listed
  // files are compared, and a list of many deletions costs nothing here.
  for (const Database::Row& known : database_.Run("SELECT name, md5 FROM patches WHERE md5 <> ''")) {
    // A file that is gone gets an entry without a digest here, which tells clients to delete theirs.
    if (changed[known[0]].MD5 == known[1]) changed.erase(known[0]);
  }
  if (changed.empty()) return;
  const std::string level = std::to_string(PatchLevel() + 1);
  for (const auto& [name, patch] : changed) {
    database_.Run("INSERT OR REPLACE INTO patches VALUES(?, ?, ?, ?)",
                  {name, level, std::to_string(patch.Size), patch.MD5});
  }
}

int UpdateApi::PatchLevel() { return std::stoi(database_.Run("SELECT IFNULL(MAX(version), 0) FROM patches").at(0)[0]); }

}  // namespace barricade
