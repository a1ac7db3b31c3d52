// Whole files, read and replaced in one call.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Throws std::filesystem::filesystem_error.
std::string ReadFile(const std::filesystem::path& path);
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

// Writes beside the file and renames, so the file is whole, old or new, whatever happens. Makes missing folders.
// Throws std::filesystem::filesystem_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
