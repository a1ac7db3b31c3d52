// UResources for what may differ by language: each load tries the language's folder, then the plain path.
#pragma once

#include "core/localization/Localization.h"
#include "core/resources/UResources.h"

namespace barricade::LResources {

template <class T>
UResources::Handle<T> Load(const std::string& path) {
  const UResources::Handle<T> localised = UResources::Load<T>(Localization::ConvertAssetPath(path));
  return localised ? localised : UResources::Load<T>(path);
}

template <class T>
void LoadAsync(const std::string& path, std::function<void(UResources::Handle<T>)> onDone) {
  UResources::LoadAsync<T>(Localization::ConvertAssetPath(path), [path, onDone](UResources::Handle<T> localised) {
    if (!localised) return UResources::LoadAsync<T>(path, onDone);
    if (onDone) onDone(localised);
  });
}

WebRequestPtr LoadStreamingAsset(const std::string& path);
void LoadStreamingAssetAsync(const std::string& path, UResources::OnRequestDone onDone);
std::optional<std::filesystem::path> ReqFile(const std::string& path);

}  // namespace barricade::LResources
