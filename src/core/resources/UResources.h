// The one entry for loading resources by path. A downloaded patch wins over the built-in resource.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/resources/ResManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/net/WebRequest.h"

namespace barricade::UResources {

using OnRequestDone = std::function<void(const WebRequestPtr& request)>;

// Null when there is no such resource. `T` is an asset class (TextAsset, Sprite, Atlas, a sound, a font) and comes
// in a shared pointer; or it is SceneObject, and comes as a Ref to the root of the template.
template <class T>
auto Load(const std::string& path) {
  ResManager::Ins();
  if constexpr (std::is_same_v<T, SceneObject>) {
    const std::shared_ptr<Template> stored = Resources::Load<Template>(path);
    return stored ? stored->root : Ref<SceneObject>();
  } else {
    return Resources::Load<T>(path);
  }
}

template <class T>
using Handle = decltype(Load<T>({}));

// Calls back in a later frame, or at once for a patch that is already loaded.
template <class T>
void LoadAsync(const std::string& path, std::function<void(Handle<T>)> onDone) {
  ResManager::Ins()->WhenLoadable(path, [path, onDone] {
    Handle<T> asset;
    Guarded([&] { asset = Load<T>(path); });
    if (onDone) onDone(asset);
  });
}

// The downloaded file of exactly that name, unless loads pass over it for now.
std::optional<std::filesystem::path> ReqFile(const std::string& name);
// The same, also while loads pass over it: for the updater.
std::optional<std::filesystem::path> ReqDownloadedFile(const std::string& name);

// Whether the engine can load that scene, from a patch or built in.
bool ReqScene(const std::string& name);
void ReqSceneAsync(const std::string& name, std::function<void(bool)> onDone);

// A file of the shipped data folder, by its path with the extension. A failure shows as the request's error.
WebRequestPtr LoadStreamingAsset(const std::string& path);
void LoadStreamingAssetAsync(const std::string& path, OnRequestDone onDone);

// The URL cache. A cache file's path is the text `folder` followed by the hash of the URL; when there is none, the
// loads go to the network.
WebRequestPtr LoadAsset(const std::string& folder, const std::string& url);
void LoadAssetAsync(const std::string& folder, const std::string& url, OnRequestDone onDone);
// Leaves an existing cache file as it is.
bool SaveAsset(const std::string& folder, const std::string& url, const WebRequest& download);
bool RemoveAsset(const std::string& folder, const std::string& url);

}  // namespace barricade::UResources
