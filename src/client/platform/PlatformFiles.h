// The game-service client's files in the data folder. None is worth stopping the game for, so failures only warn.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace barricade::PlatformFiles {

// `name` is a path below the client's folder, such as "event/pending".
std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
// Empty when the file is missing.
std::string Read(std::string_view name);
void Write(std::string_view name, std::string_view text);
void Delete(std::string_view name);

}  // namespace barricade::PlatformFiles
