#include "engine/base/Environment.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

void SetZone(const std::optional<std::string>& zone) {
  zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
  tzset();
}

}  // namespace

fs::path DataFolder::Default() {
  // A relative folder would move with the working folder, so the XDG rules have it ignored.
  if (const auto data = Variable("XDG_DATA_HOME"); data && fs::path(*data).is_absolute()) {
    return fs::path(*data) / "barricade";
  }
  if (const auto home = Variable("HOME")) return fs::path(*home) / ".local/share/barricade";
  throw std::runtime_error("There is no home folder to keep progress in. Name a folder with --data-dir.");
}

fs::path DataFolder::Shipped() { return fs::read_symlink("/proc/self/exe").parent_path() / "data"; }

DataFolder::DataFolder(const fs::path& path) {
  std::error_code failure;
  fs::create_directories(path, failure);
  // The lock is on the folder itself, so it needs no write access and goes with the process however that ends.
  descriptor_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    const std::string reason = failure ? failure.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", path.string(), reason));
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format(
        "The game is already running on the data folder {}. Close it, or name another folder with --data-dir.",
        path.string()));
  }
}

DataFolder::~DataFolder() { close(descriptor_); }

TimeZoneScope::TimeZoneScope(const std::string& zone) : previous_(Variable("TZ")) { SetZone(zone); }

TimeZoneScope::~TimeZoneScope() { SetZone(previous_); }

}  // namespace engine
