#include "core/localization/LResources.h"

namespace barricade::LResources {

using Localization::ConvertAssetPath;

WebRequestPtr LoadStreamingAsset(const std::string& path) {
  const WebRequestPtr localised = UResources::LoadStreamingAsset(ConvertAssetPath(path));
  return localised->Error().empty() ? localised : UResources::LoadStreamingAsset(path);
}

void LoadStreamingAssetAsync(const std::string& path, UResources::OnRequestDone onDone) {
  UResources::LoadStreamingAssetAsync(ConvertAssetPath(path), [path, onDone](const WebRequestPtr& localised) {
    if (!localised->Error().empty()) return UResources::LoadStreamingAssetAsync(path, onDone);
    if (onDone) onDone(localised);
  });
}

std::optional<std::filesystem::path> ReqFile(const std::string& path) {
  const std::optional<std::filesystem::path> localised = UResources::ReqFile(ConvertAssetPath(path));
  return localised ? localised : UResources::ReqFile(path);
}

}  // namespace barricade::LResources
