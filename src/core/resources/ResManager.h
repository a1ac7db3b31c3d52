// Lets downloaded patch files win over built-in resources. Game code goes through UResources.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// From its first use on, patches reach every load that the engine makes: scenes, nested templates and sprites too.
class ResManager : public Component {
 public:
  static Ref<ResManager> Ins();

  // Lists the download folder anew and forgets what was loaded. Loads in flight are dropped without a callback.
  void ReadDownloadDir();

  // Runs `load` at once if the path's patch is already loaded, and otherwise in the next frame, after the requests
  // for that path which came before it.
  void WhenLoadable(const std::string& path, std::function<void()> load);

 private:
  void OnCreate() override;
  Routine ServeQueue(std::string path);
  Routine ForgetPatchedAssets();

  std::map<std::string, std::vector<std::function<void()>>> AsyncLoadingQueue;
};

}  // namespace barricade
