// A zip of resource files, read from memory. Nothing is ever unpacked to disk, so no entry can reach outside it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Bundle {
 public:
  using Files = std::map<std::string, std::string, std::less<>>;

  // What a bundle may unpack to in all.
  static constexpr size_t MaxSize = 256 << 20;

  // Throws when the bytes are no sound zip, or unpack to too much.
  explicit Bundle(std::string_view zip);
  // The zip of these files, by name.
  static std::string Pack(const Files& files);

  // By entry name, extension included.
  std::optional<std::string> Read(std::string_view name) const;
  const Files& Entries() const { return files_; }

 private:
  Files files_;
};

}  // namespace engine
