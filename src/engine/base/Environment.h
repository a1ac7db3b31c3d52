// What an engine takes from the process for as long as it runs: its data folder and the time zone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A data folder, held against other games.
class DataFolder {
 public:
  static std::filesystem::path Default();
  static std::filesystem::path Shipped();

  // Makes the folder if need be. Throws when it cannot, or when another game holds it.
  explicit DataFolder(const std::filesystem::path& path);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

 private:
  int descriptor_;
};

class TimeZoneScope {
 public:
  explicit TimeZoneScope(const std::string& zone);
  TimeZoneScope(const TimeZoneScope&) = delete;
  ~TimeZoneScope();

 private:
  std::optional<std::string> previous_;
};

}  // namespace engine
