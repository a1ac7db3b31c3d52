#include "core/resources/DownloadFolder.h"

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace barricade {

namespace fs = std::filesystem;

DownloadFolder::DownloadFolder() {
  List();
  Resources::SetOverride([this](const std::string& path, std::string_view extension) { return Read(path, extension); });
}

fs::path DownloadFolder::FullDownloadDir() { return Engine::Current().DataDir() / DOWNLOAD_DIR_NAME; }

void DownloadFolder::List() {
  ForgetLoaded();
  DownloadedFiles.clear();
  std::error_code error;
  fs::create_directories(FullDownloadDir(), error);
  for (const fs::directory_entry& entry : fs::directory_iterator(FullDownloadDir(), error)) {
    if (entry.is_regular_file(error)) DownloadedFiles[entry.path().filename()] = entry.path();
  }
  // A new patch may stand for a built-in resource that is already loaded.
  if (!DownloadedFiles.empty()) Resources::ForgetLoaded();
}

std::optional<fs::path> DownloadFolder::Find(const std::string& name) const {
  const auto found = DownloadedFiles.find(name);
  std::error_code error;
  return found != DownloadedFiles.end() && fs::exists(found->second, error) ? std::optional(found->second)
                                                                            : std::nullopt;
}

void DownloadFolder::ForgetLoaded() {
  if (openFile_.empty()) return;
  openFile_.clear();
  openBundle_.reset();
  CachedObjects.clear();
  Resources::ForgetLoaded();
}

std::optional<Resources::Replacement> DownloadFolder::Read(const std::string& path, std::string_view extension) {
  const std::optional<fs::path> file = Find(ReplaceAll(path, "/", DIR_SPLIT));
  if (!file || !Open(*file)) return std::nullopt;
  std::optional<std::string> bytes = openBundle_->Read(path.substr(path.rfind('/') + 1).append(extension));
  if (bytes) CachedObjects.insert(path);
  return Resources::Replacement{std::move(bytes)};
}

const std::optional<Bundle>& DownloadFolder::Open(const fs::path& file) {
  if (file == openFile_) return openBundle_;
  openFile_ = file;
  try {
    openBundle_.emplace(ReadFile(file));
  } catch (const std::exception& error) {
    openBundle_.reset();
    Log::Warning("The patch {} is passed over: {}", file.filename().string(), error.what());
  }
  return openBundle_;
}

}  // namespace barricade
