// The folder that the updater fills with patch files, and the engine's loads are served from before all else.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/Prelude.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/Event.h"

namespace barricade {

// The patch for "UI/AlphaBG" is the bundle UI_!_AlphaBG, which holds AlphaBG with the resource's extension. A patch
// that is no bundle, holds JSON that cannot be read, or makes a load or the start of the game fail, is set aside: its
// file is deleted, and the built-in resource serves instead. Reach it as Global<DownloadFolder>().
class DownloadFolder {
 public:
  static constexpr const char* DOWNLOAD_DIR_NAME = "Update";
  static constexpr const char* DIR_SPLIT = "_!_";

  DownloadFolder();

  static std::filesystem::path FullDownloadDir();

  // Only this looks at what the folder holds.
  void List();
  // All that the folder holds, those held back included.
  const std::map<std::string, std::filesystem::path>& Files() const { return DownloadedFiles; }
  // Nothing for a file that is held back.
  std::optional<std::filesystem::path> Find(const std::string& name) const;
  // Held back or not, for the updater, which keeps the files whatever the loads see.
  std::optional<std::filesystem::path> FindOnDisk(const std::string& name) const;

  // Files that loads pass over, as if they were not there, until others are held back.
  void HoldBack(std::set<std::string> names);
  // On trial, a patch that fails a load is not set aside, and the load fails: the start that made it is judged as a
  // whole, and each of its files by the difference that it makes.
  void SetOnTrial(bool onTrial);
  // Deletes the file and forgets it, with a warning that gives the reason.
  void PutAway(const std::string& name, const std::string& reason);

  bool IsLoaded(const std::string& path) const { return CachedObjects.contains(path); }
  // Has patched resources read from their files again when they are next asked for.
  void ForgetLoaded();

  // The names of the patches set aside since this was last asked. Each time one is, OnSetAside is raised.
  std::set<std::string> TakeSetAside() { return std::exchange(setAside_, {}); }
  Event<> OnSetAside;

 private:
  std::optional<Resources::Replacement> Read(const std::string& path, std::string_view extension);
  // Throws if the file is no bundle.
  const Bundle& Open(const std::filesystem::path& file);
  // False when the path has no patch, or its patch was set aside before.
  bool SetAside(const std::string& path, const std::string& problem);
  void Serve();

  std::map<std::string, std::filesystem::path> DownloadedFiles;
  std::set<std::string> CachedObjects;
  std::set<std::string> setAside_;
  std::set<std::string> heldBack_;
  bool onTrial_ = false;
  // The bundle used last, since one asset may take several reads.
  std::filesystem::path openFile_;
  std::optional<Bundle> openBundle_;
};

}  // namespace barricade
