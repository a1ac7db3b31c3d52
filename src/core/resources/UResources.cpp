/*
 * Answers requests from the download folder first and the shipped data second, and keeps web
 * answers on disk under names hashed from their URLs. The plain loads hand back a request, and
 * their Async forms give the same request to a routine on the ResManager that polls it frame by
 * frame.
 */
#include "core/resources/UResources.h"

#include "core/resources/DownloadFolder.h"
#include "core/security/MD5Util.h"
#include "engine/base/Engine.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace barricade::UResources {
namespace {

namespace fs = std::filesystem;

// The first 32 bits of the URL's digest, which are the same in every run.
fs::path CacheFile(const std::string& folder, const std::string& url) {
  // The eight hex digits are read as unsigned and wrapped to signed, so ffffffff gives the name -1
  // and 0000000a gives 10.
  return folder + std::to_string(static_cast<int32_t>(std::stoul(MD5Util::GetMD5(url).substr(0, 8), nullptr, 16)));
}

bool Exists(const fs::path& file) {
  // With an error code the check does not throw, and a path that cannot be examined counts as
  // absent.
  std::error_code error;
  return fs::exists(file, error);
}

WebRequestPtr RequestAsset(const std::string& folder, const std::string& url) {
  const fs::path file = CacheFile(folder, url);
  return Exists(file) ? WebRequest::FromFile(file) : WebRequest::Get(url);
}

Routine Deliver(WebRequestPtr request, OnRequestDone onDone) {
  // Waiting comes before the first check, so even a finished request is delivered in a later frame
  // and not inside the caller's own call.
  do {
    co_await NextFrame();
  } while (!request->IsDone());
  if (onDone) onDone(request);
}

}  // namespace

std::optional<fs::path> ReqFile(const std::string& name) { return Global<DownloadFolder>().Find(name); }

std::optional<fs::path> ReqDownloadedFile(const std::string& name) { return Global<DownloadFolder>().FindOnDisk(name); }

bool ReqScene(const std::string& name) {
  ResManager::Ins();
  return World::CanLoadScene(name);
}

void ReqSceneAsync(const std::string& name, std::function<void(bool)> onDone) {
  const auto answer = [name, onDone] {
    const bool loadable = ReqScene(name);
    if (onDone) onDone(loadable);
  };
  if (!ReqFile(name)) return answer();
  ResManager::Ins()->WhenLoadable(name, answer);
}

WebRequestPtr LoadStreamingAsset(const std::string& path) {
  // The patch is looked up by the bare stem: "a/b.json" asks for "b", while the shipped file needs
  // the whole path.
  return WebRequest::FromFile(ReqFile(fs::path(path).stem()).value_or(Engine::Current().ShippedDir() / path));
}

void LoadStreamingAssetAsync(const std::string& path, OnRequestDone onDone) {
  ResManager::Ins()->StartRoutine(Deliver(LoadStreamingAsset(path), std::move(onDone)));
}

WebRequestPtr LoadAsset(const std::string& folder, const std::string& url) {
  WebRequestPtr request = RequestAsset(folder, url);
  request->Wait();
  return request;
}

void LoadAssetAsync(const std::string& folder, const std::string& url, OnRequestDone onDone) {
  ResManager::Ins()->StartRoutine(Deliver(RequestAsset(folder, url), std::move(onDone)));
}

bool SaveAsset(const std::string& folder, const std::string& url, const WebRequest& download) {
  const fs::path file = CacheFile(folder, url);
  // An existing file counts as saved, so new text for a URL is stored only after RemoveAsset.
  return Exists(file) || Guarded([&] { ReplaceFile(file, download.Text()); });
}

bool RemoveAsset(const std::string& folder, const std::string& url) {
  std::error_code error;
  fs::remove(CacheFile(folder, url), error);
  // Removing a file that is not there is no error, so it also gives true.
  return !error;
}

}  // namespace barricade::UResources
