#include "core/resources/DownloadFolder.h"

#include "core/json/Json.h"
#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace barricade {

namespace fs = std::filesystem;

DownloadFolder::DownloadFolder() {
  List();
  Serve();
}

// A refusal would make a load without the file that failed it, which a trial must not pass as standing.
void DownloadFolder::Serve() {
  Resources::Refusal refusal;
  if (!onTrial_) refusal = [this](const std::string& path, const std::string& error) { return SetAside(path, error); };
  Resources::SetOverride([this](const std::string& path, std::string_view extension) { return Read(path, extension); },
                         std::move(refusal));
}

void DownloadFolder::HoldBack(std::set<std::string> names) {
  if (names == heldBack_) return;
  heldBack_ = std::move(names);
  ForgetLoaded();
  Resources::ForgetLoaded();
}

void DownloadFolder::SetOnTrial(bool onTrial) {
  if (std::exchange(onTrial_, onTrial) != onTrial) Serve();
}

void DownloadFolder::PutAway(const std::string& name, const std::string& reason) {
  SetAside(ReplaceAll(name, DIR_SPLIT, "/"), reason);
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
  return heldBack_.contains(name) ? std::nullopt : FindOnDisk(name);
}

std::optional<fs::path> DownloadFolder::FindOnDisk(const std::string& name) const {
  const auto found = DownloadedFiles.find(name);
  std::error_code error;
  return found != DownloadedFiles.end() && fs::exists(found->second, error) ? std::optional(found->second)
                                                                            : std::nullopt;
}

void DownloadFolder::ForgetLoaded() {
  if (openFile_.empty() && CachedObjects.empty()) return;
  openFile_.clear();
  openBundle_.reset();
  CachedObjects.clear();
  Resources::ForgetLoaded();
}

std::optional<Resources::Replacement> DownloadFolder::Read(const std::string& path, std::string_view extension) {
  const std::optional<fs::path> file = Find(ReplaceAll(path, "/", DIR_SPLIT));
  if (!file) return std::nullopt;
  const std::string inside = path.substr(path.rfind('/') + 1).append(extension);
  std::optional<std::string> bytes;
  try {
    bytes = Open(*file).Read(inside);
    // Design tables and texts are read after their load, where a failure could no longer be laid at the patch.
    if (bytes && extension == ".json" && !JToken::Parse(*bytes)) throw std::runtime_error("it holds no JSON");
  } catch (const std::exception& error) {
    const std::string problem = fmt::format("{}: {}", inside, error.what());
    if (onTrial_)
      throw ContentError(fmt::format("The patch {} cannot be read: {}", file->filename().string(), problem));
    SetAside(path, problem);
    return std::nullopt;
  }
  if (bytes) CachedObjects.insert(path);
  return Resources::Replacement{std::move(bytes)};
}

const Bundle& DownloadFolder::Open(const fs::path& file) {
  if (file != openFile_ || !openBundle_) {
    openBundle_.reset();
    openFile_ = file;
    // No bundle that could be opened is larger than what it may unpack to.
    if (fs::file_size(file) > Bundle::MaxSize) throw std::runtime_error("it is larger than a bundle may be");
    openBundle_.emplace(ReadFile(file));
  }
  return *openBundle_;
}

bool DownloadFolder::SetAside(const std::string& path, const std::string& problem) {
  const std::string name = ReplaceAll(path, "/", DIR_SPLIT);
  const auto found = DownloadedFiles.find(name);
  if (found == DownloadedFiles.end()) return false;
  Log::Warning("The patch {} is set aside, and the built-in resource serves instead: {}", name, problem);
  std::error_code error;
  fs::remove(found->second, error);
  if (error) Log::Warning("The patch {} cannot be deleted: {}", name, error.message());
  if (found->second == openFile_) {
    openFile_.clear();
    openBundle_.reset();
  }
  DownloadedFiles.erase(found);
  CachedObjects.erase(path);
  setAside_.insert(name);
  OnSetAside.Raise();
  return true;
}

}  // namespace barricade
