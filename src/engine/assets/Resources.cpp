#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <set>

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

using AssetKey = std::pair<std::type_index, std::string>;

struct Library {
  Resources::Override source;
  std::map<std::string, std::string> provided;
  std::map<AssetKey, std::shared_ptr<const void>> loaded;
  std::set<AssetKey> loading;
};

bool StaysInside(std::string_view file) {
  const auto leaves = [](std::string_view step) { return step.empty() || step == ".."; };
  return file.find('\0') == file.npos && std::ranges::none_of(Split(file, '/'), leaves);
}

std::optional<Resources::Location> LocateShipped(const std::string& path, std::string_view extension) {
  const std::string file = path + std::string(extension);
  const auto& provided = Global<Library>().provided;
  if (const auto found = provided.find(file); found != provided.end())
    return Resources::Location{.bytes = found->second};

  std::filesystem::path full = Engine::Current().ShippedDir() / file;
  std::error_code failure;
  if (!StaysInside(file) || !std::filesystem::is_regular_file(full, failure)) return std::nullopt;
  return Resources::Location{.file = std::move(full)};
}

// `name` is the resource's file below the data folder.
std::optional<std::string> ReadAt(std::optional<Resources::Location> location, const std::string& name) {
  if (!location) return std::nullopt;
  if (location->bytes) return std::move(location->bytes);
  std::ifstream stream(location->file, std::ios::binary | std::ios::ate);
  std::string bytes(std::max<std::streamoff>(stream.tellg(), 0), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
    throw ContentError(name + " cannot be read");
  }
  return bytes;
}

}  // namespace

std::optional<std::string> Resources::Read(const std::string& path, std::string_view extension) {
  return ReadAt(Locate(path, extension), path + std::string(extension));
}

std::optional<std::string> Resources::ReadShipped(const std::string& path, std::string_view extension) {
  return ReadAt(LocateShipped(path, extension), path + std::string(extension));
}

std::optional<Resources::Location> Resources::Locate(const std::string& path, std::string_view extension) {
  const Override& source = Global<Library>().source;
  std::optional<Replacement> replaced = source ? source(path, extension) : std::nullopt;
  if (!replaced) return LocateShipped(path, extension);
  if (!replaced->bytes) return std::nullopt;
  return Location{.bytes = std::move(replaced->bytes)};
}

void Resources::SetOverride(Override source) {
  Global<Library>().source = std::move(source);
  ForgetLoaded();
}

void Resources::ForgetLoaded() { Global<Library>().loaded.clear(); }

void Resources::Provide(const std::string& file, std::string bytes) {
  Library& library = Global<Library>();
  library.provided[file] = std::move(bytes);
  const std::string path = file.substr(0, file.rfind('.'));
  std::erase_if(library.loaded, [&](const auto& entry) { return entry.first.second == path || !entry.second; });
}

std::shared_ptr<const void> Resources::LoadCached(std::type_index type, const std::string& path, Loader load) {
  Library& library = Global<Library>();
  const AssetKey key(type, path);
  if (const auto found = library.loaded.find(key); found != library.loaded.end()) return found->second;
  if (!library.loading.insert(key).second) throw ContentError(fmt::format("\"{}\" needs itself to load", path));
  try {
    const std::shared_ptr<const void> asset = load(path);
    library.loading.erase(key);
    return library.loaded[key] = asset;
  } catch (...) {
    library.loading.erase(key);
    throw;
  }
}

void Resources::ThrowMissing(std::type_index type, const std::string& path) {
  throw ContentError(fmt::format("There is no {} \"{}\"", ShortTypeName(type), path));
}

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
  for (const std::string_view extension : {".json", ".txt", ".xml"}) {
    if (auto text = Resources::Read(path, extension)) return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
  }
  return nullptr;
}

}  // namespace engine
