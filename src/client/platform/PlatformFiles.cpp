/*
 * Reads, replaces and deletes small files below one folder of the data directory, turning file
 * errors into defaults or warnings.
 */
#include "client/platform/PlatformFiles.h"

#include "core/Prelude.h"
#include "engine/base/Engine.h"
#include "engine/storage/Files.h"

namespace barricade::PlatformFiles {

std::filesystem::path PathOf(std::string_view name) { return Engine::Current().DataDir() / "zunogame" / name; }

bool Exists(std::string_view name) {
  // A path that cannot be checked counts as missing.
  std::error_code ignored;
  return std::filesystem::exists(PathOf(name), ignored);
}

std::string Read(std::string_view name) { return TryReadFile(PathOf(name)).value_or(""); }

void Write(std::string_view name, std::string_view text) {
  try {
    ReplaceFile(PathOf(name), text);
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Warning("[ZunoGameCenter] {}", error.what());
  }
}

void Delete(std::string_view name) {
  std::error_code error;
  // A file that is already gone is no error and gives no warning.
  std::filesystem::remove(PathOf(name), error);
  if (error) Log::Warning("[ZunoGameCenter] Cannot delete {}: {}", name, error.message());
}

}  // namespace barricade::PlatformFiles
