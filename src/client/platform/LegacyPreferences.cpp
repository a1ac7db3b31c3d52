/*
 * Moves state out of the preferences into the files that `PlatformReporter` and `EventLog` read
 * when they start, so it must run before they are created. Each key is deleted as it is read, so a
 * later run finds nothing to move.
 */
#include "client/platform/LegacyPreferences.h"

#include "client/platform/EventLog.h"
#include "client/platform/PlatformFiles.h"
#include "engine/base/Global.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

std::optional<std::string> Take(std::string_view key) {
  auto& preferences = Global<Preferences>();
  if (!preferences.HasKey(key)) return std::nullopt;
  std::string value = preferences.GetString(key);
  preferences.DeleteKey(key);
  return value;
}

void MigrateSession() {
  const int64_t alive = ParseLong(Take("ZUNO_ALIVE").value_or("")).value_or(0);
  const std::string session = Take("ZUNO_SESSION_NOW").value_or("");
  const std::vector<std::string_view> parts = Split(session, ',');
  const int64_t start = parts.size() < 2 ? 0 : ParseLong(parts[1]).value_or(0);
  // A stored "ab,100" with an alive time of 160 becomes a session from 100 to 160. An empty id, a
  // start of 0 or an alive time before the start writes no file.
  if (start <= 0 || parts[0].empty() || alive < start) return;
  PlatformFiles::Write("session", JObject{{"se", parts[0]}, {"start", start}, {"last", alive}}.ToString());
}

}  // namespace

void MigrateLegacyPreferences() {
  if (const auto interval = Take("ZUNO_HB_INTERVAL")) {
    PlatformFiles::Write("param", JObject{{"hbInterval", ParseInt(*interval).value_or(0)}}.ToString());
  }
  if (const auto config = Take("ZUNO_CONFIG")) PlatformFiles::Write("config", *config);
  MigrateSession();
  if (const auto events = Take("ZUNO_SESSION_LOG")) EventLog::Import(*events);
}

}  // namespace barricade
