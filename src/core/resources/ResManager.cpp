#include "core/resources/ResManager.h"

#include "core/resources/DownloadFolder.h"
#include "core/util/Singleton.h"
#include "engine/scene/World.h"

namespace barricade {

Ref<ResManager> ResManager::Ins() { return AutoInstance<ResManager>("ResManager(AUTO)"); }

void ResManager::OnCreate() {
  Global<DownloadFolder>();
  World::Current().OnSceneLoaded.Subscribe(this, [this] { StartRoutine(ForgetPatchedAssets()); });
}

void ResManager::ReadDownloadDir() {
  AsyncLoadingQueue.clear();
  Global<DownloadFolder>().List();
}

void ResManager::WhenLoadable(const std::string& path, std::function<void()> load) {
  if (Global<DownloadFolder>().IsLoaded(path)) return load();
  const auto [queue, added] = AsyncLoadingQueue.try_emplace(path);
  queue->second.push_back(std::move(load));
  if (added) StartRoutine(ServeQueue(path));
}

Routine ResManager::ServeQueue(std::string path) {
  co_await NextFrame();
  if (const auto queue = AsyncLoadingQueue.extract(path)) {
    for (const std::function<void()>& load : queue.mapped()) Guarded(load);
  }
}

Routine ResManager::ForgetPatchedAssets() {
  co_await NextFrame();
  Global<DownloadFolder>().ForgetLoaded();
}

}  // namespace barricade
