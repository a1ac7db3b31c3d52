// A zip of resource files, read from memory. Nothing is ever unpacked to disk, so no entry can reach outside it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file is unpacked only when it is read, and never past the size that the zip declares for it, so a zip that
// would unpack to far more than it holds costs no more memory than its own bytes and one chunk.
class Bundle {
 public:
  using Files = std::map<std::string, std::string, std::less<>>;

  // What a bundle may unpack to in all, and one file of it. The largest shipped resource is under 32 kB.
  static constexpr size_t MaxSize = 64 << 20;
  static constexpr size_t MaxFileSize = 16 << 20;
  // A file of more than a megabyte that would unpack to more than this many times its packed size is refused.
  static constexpr size_t MaxRatio = 100;

  // Throws when the bytes are no sound zip, or would unpack to too much; every file is checked, chunk by chunk.
  explicit Bundle(std::string zip);
  // The zip of these files, by name.
  static std::string Pack(const Files& files);

  // By entry name, extension included. Throws as the constructor does.
  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::string zip_;
  // The index of each entry in the zip, by name.
  std::map<std::string, unsigned long long, std::less<>> entries_;
};

}  // namespace engine
