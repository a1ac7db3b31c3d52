// MD5 digests as 32 lower-case hexadecimal digits.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace barricade::MD5Util {

std::string GetMD5(std::string_view bytes);
// Throws std::filesystem::filesystem_error if the file cannot be read.
std::string GetMD5ForFile(const std::filesystem::path& filePath);
bool EqualIgnoreCase(std::string_view thiz, std::string_view other);

}  // namespace barricade::MD5Util
