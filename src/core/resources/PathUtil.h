// From the paths of files to the paths of resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace barricade::PathUtil {

// What follows the nearest folder whose name ends in "Resources"; nothing if there is no such folder.
std::optional<std::string> GetResourcePath(std::string_view path, bool withExt);

}  // namespace barricade::PathUtil
