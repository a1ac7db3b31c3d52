#include "core/resources/PathUtil.h"

#include <filesystem>

#include "core/Prelude.h"
#include "engine/base/Strings.h"

namespace barricade::PathUtil {

std::optional<std::string> GetResourcePath(std::string_view path, bool withExt) {
  constexpr std::string_view Folder = "Resources/";
  const std::string plain = ReplaceAll(path, "\\", "/");
  const size_t folder = plain.rfind(Folder);
  if (folder == std::string::npos) return std::nullopt;
  std::filesystem::path relative = plain.substr(folder + Folder.size());
  return withExt ? relative : relative.replace_extension();
}

}  // namespace barricade::PathUtil
