#include "engine/assets/Resources.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

using AssetKey = std::pair<std::type_index, std::string>;
using Paths = std::set<std::string, std::less<>>;

struct Loaded {
  std::shared_ptr<const void> asset;
  // The replaced resources that it was made from.
  Paths replaced;
};

// The replaced resources that one load has used so far: those it read itself, and all, with those of its own loads,
// also in the order in which they were first used.
struct Use {
  Paths own;
  Paths all;
  std::vector<std::string> order;
};

struct Library {
  Resources::Override source;
  Resources::Refusal refused;
  std::map<std::string, std::string> provided;
  std::map<AssetKey, Loaded> loaded;
  std::set<AssetKey> loading;
  // For each load under way, innermost last.
  std::vector<Use> uses;
  // Since the override was set or the library forgotten, in order.
  std::vector<std::string> refusals;
  // Left out while a failed load is tried again without them, to find the one to blame.
  Paths excluded;
};

template <class Range>
void NoteUse(Library& library, const Range& paths) {
  if (library.uses.empty()) return;
  Use& use = library.uses.back();
  for (const std::string& path : paths) {
    if (use.all.insert(path).second) use.order.push_back(path);
  }
}

void NoteOwnUse(Library& library, const std::string& path) {
  if (!library.uses.empty()) library.uses.back().own.insert(path);
  NoteUse(library, Paths{path});
}

Use EndUse(Library& library) {
  Use used = std::move(library.uses.back());
  library.uses.pop_back();
  return used;
}

bool RefusedSince(const Library& library, size_t refusal, std::string_view path) {
  return std::ranges::find(library.refusals.begin() + static_cast<ptrdiff_t>(refusal), library.refusals.end(), path) !=
         library.refusals.end();
}

void ForgetMadeOf(Library& library, const Paths& paths) {
  const auto madeOf = [&](const auto& entry) {
    return paths.contains(entry.first.second) ||
           std::ranges::any_of(entry.second.replaced, [&](const std::string& used) { return paths.contains(used); });
  };
  std::erase_if(library.loaded, madeOf);
}

// Forgets what was made from these too. False when each of them was refused before.
bool Refuse(Library& library, const Paths& paths, const std::string& error) {
  bool anew = false;
  for (const std::string& path : paths) {
    if (RefusedSince(library, 0, path)) continue;
    library.refusals.push_back(path);
    anew = library.refused(path, error) || anew;
  }
  ForgetMadeOf(library, paths);
  return anew;
}

using Loader = std::shared_ptr<const void> (*)(const std::string&);

Loaded LoadAnew(Library& library, const std::string& path, Loader load, bool trial = false);

// Loads again without each one of the replacements that the failed load's own loads used, alone and the latest first,
// and refuses the first without which the load succeeds. Nothing when there is none: then each of them may share the
// blame.
std::optional<Loaded> LoadWithoutOne(Library& library, const std::string& path, Loader load, const Use& used,
                                     const std::string& error) {
  for (const std::string& suspect : std::views::reverse(used.order)) {
    if (RefusedSince(library, 0, suspect) || library.excluded.contains(suspect)) continue;
    const std::map<AssetKey, Loaded> before = library.loaded;
    const size_t refusal = library.refusals.size();
    library.excluded.insert(suspect);
    ForgetMadeOf(library, {suspect});
    try {
      Loaded made = LoadAnew(library, path, load, true);
      library.excluded.erase(suspect);
      Refuse(library, {suspect}, error);
      return made;
    } catch (...) {
      // What the trial made without the suspect is forgotten, and what it refused on its way stays refused.
      library.excluded.erase(suspect);
      library.loaded = before;
      ForgetMadeOf(library, Paths(library.refusals.begin() + static_cast<ptrdiff_t>(refusal), library.refusals.end()));
    }
  }
  return std::nullopt;
}

// Until the asset is made of shipped files and of replacements that are still in force, or the load fails on what is
// left. Each attempt that is made again has refused something: first the replacement of the resource itself and what
// the failed load read itself; when those are all built in, the one of what its own loads used without which it loads;
// and only when there is no such one, all of those. A trial, made without one of them, refuses nothing more of its own.
Loaded LoadAnew(Library& library, const std::string& path, Loader load, bool trial) {
  for (;;) {
    const size_t refusal = library.refusals.size();
    library.uses.emplace_back();
    Loaded made;
    try {
      made.asset = load(path);
    } catch (...) {
      const Use used = EndUse(library);
      if (trial) throw;
      const std::string error = DescribeException(std::current_exception());
      Paths itself = used.own;
      if (used.all.contains(path)) itself.insert(path);
      if (library.refused) {
        if (Refuse(library, itself, error)) continue;
        if (std::optional<Loaded> without = LoadWithoutOne(library, path, load, used, error))
          return std::move(*without);
        if (Refuse(library, used.all, error)) continue;
      }
      NoteUse(library, used.order);
      throw;
    }
    made.replaced = EndUse(library).all;
    if (std::ranges::none_of(made.replaced, [&](const auto& used) { return RefusedSince(library, refusal, used); })) {
      return made;
    }
  }
}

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
  Library& library = Global<Library>();
  std::optional<Replacement> replaced =
      library.source && !library.excluded.contains(path) ? library.source(path, extension) : std::nullopt;
  if (!replaced) return LocateShipped(path, extension);
  // A replacement that leaves the file out has been used too: what fails for want of the file is its fault.
  NoteOwnUse(library, path);
  if (!replaced->bytes) return std::nullopt;
  return Location{.bytes = std::move(replaced->bytes)};
}

void Resources::WithShippedFiles(const std::function<void()>& load) {
  Library& library = Global<Library>();
  std::map<AssetKey, Loaded> loaded = library.loaded;
  // What replaced files made must be made anew, and what the shipped files alone made may serve.
  std::erase_if(library.loaded, [](const auto& entry) { return !entry.second.replaced.empty(); });
  Override source = std::exchange(library.source, nullptr);
  const auto restore = [&] {
    library.loaded = std::move(loaded);
    library.source = std::move(source);
  };
  try {
    load();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void Resources::SetOverride(Override source, Refusal refused) {
  Library& library = Global<Library>();
  library.source = std::move(source);
  library.refused = std::move(refused);
  ForgetLoaded();
}

void Resources::ForgetLoaded() {
  Library& library = Global<Library>();
  library.loaded.clear();
  library.refusals.clear();
}

void Resources::Provide(const std::string& file, std::string bytes) {
  Library& library = Global<Library>();
  library.provided[file] = std::move(bytes);
  const std::string path = file.substr(0, file.rfind('.'));
  std::erase_if(library.loaded, [&](const auto& entry) { return entry.first.second == path || !entry.second.asset; });
}

std::shared_ptr<const void> Resources::LoadCached(std::type_index type, const std::string& path, Loader load) {
  Library& library = Global<Library>();
  const AssetKey key(type, path);
  if (const auto found = library.loaded.find(key); found != library.loaded.end()) {
    NoteUse(library, found->second.replaced);
    return found->second.asset;
  }
  if (!library.loading.insert(key).second) throw ContentError(fmt::format("\"{}\" needs itself to load", path));
  try {
    Loaded made = LoadAnew(library, path, load);
    library.loading.erase(key);
    NoteUse(library, made.replaced);
    return (library.loaded[key] = std::move(made)).asset;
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
