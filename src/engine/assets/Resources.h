// Content by path. A resource's path is its file's path below the shipped data folder, without the extension.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Content that is missing or damaged. The text names the file.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  // What stands in for a shipped file. Without bytes, the file counts as missing.
  struct Replacement {
    std::optional<std::string> bytes;
  };
  // Gives nothing to leave a shipped file as it is. `extension` has its dot.
  using Override = std::function<std::optional<Replacement>(const std::string& path, std::string_view extension)>;
  // Hears of each replaced resource that a load failed with, which must give its shipped file from then on. Answers
  // whether the replacement was still in force.
  using Refusal = std::function<bool(const std::string& path, const std::string& error)>;

  // The bytes of a resource's file, as in `Read("UI/MainBoard", ".xml")`. Nothing when it does not exist, or the path
  // would leave the data folder.
  static std::optional<std::string> Read(const std::string& path, std::string_view extension);
  // The same, without asking the override.
  static std::optional<std::string> ReadShipped(const std::string& path, std::string_view extension);

  // Where a resource's bytes are, for content read a piece at a time: a shipped file on disk, or else the bytes that
  // stand for it. Nothing as for `Read`.
  struct Location {
    std::filesystem::path file;
    std::optional<std::string> bytes;
  };
  static std::optional<Location> Locate(const std::string& path, std::string_view extension);

  // An asset class has `static std::shared_ptr<T> Load(const std::string& path)`, which reads through `Read`, answers
  // null for a missing file and throws `ContentError` for a damaged one. This calls it once per path, and keeps the
  // answer. A load that fails after it used replaced resources refuses them and is made again: first the resource's
  // own replacement and those it read itself; while that fails again, the one of those that the loads it made used
  // without which it succeeds; and only when there is no such one, all of those. So is one that used a replacement
  // refused meanwhile. What fails on shipped files alone throws.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    const auto load = [](const std::string& from) -> std::shared_ptr<const void> { return T::Load(from); };
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(LoadCached(typeid(T), path, load)));
  }

  // Throws `ContentError` instead of answering null.
  template <class T>
  static std::shared_ptr<T> Require(const std::string& path) {
    std::shared_ptr<T> asset = Load<T>(path);
    if (!asset) ThrowMissing(typeid(T), path);
    return asset;
  }

  // Runs `load` with the shipped files alone, as if nothing stood in for them, and forgets what it loaded so. Assets
  // that shipped files alone made serve in it as in any load.
  static void WithShippedFiles(const std::function<void()>& load);

  // Both forget what was loaded, so later loads read the files again. Assets in use stay as they are.
  static void SetOverride(Override source, Refusal refused);
  static void ForgetLoaded();

  // Stands in for a shipped file until the engine ends: `Provide("Test/Box.xml", "<Object/>")`.
  static void Provide(const std::string& file, std::string bytes);

  // The `ContentError` of a resource of that class that is not there.
  [[noreturn]] static void ThrowMissing(std::type_index type, const std::string& path);

 private:
  using Loader = std::shared_ptr<const void> (*)(const std::string&);

  static std::shared_ptr<const void> LoadCached(std::type_index type, const std::string& path, Loader load);
};

// The text of a ".json", ".txt" or ".xml" file.
struct TextAsset {
  static std::shared_ptr<TextAsset> Load(const std::string& path);

  std::string text;
};

}  // namespace engine
