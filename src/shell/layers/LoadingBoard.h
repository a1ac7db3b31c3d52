// Loads a scene behind a progress bar, then closes and runs the finish hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class SceneLoad;
class Slider;
}  // namespace engine

namespace barricade {

class LoadingBoard : public UIBehaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<LoadingBoard>& type);
  // `onFinish` runs after the hooks that were added before. Either action may be null.
  static void Show(const std::string& sceneName, Action onStart, Action onFinish);
  // Raised when the next load has finished, and then emptied.
  static Event<>& OnFinish();

  void OnUIShowArgs(const std::string& sceneName, const Action& onStart, const Action& onFinish);

 private:
  void OnUpdate() override;
  Routine FinishWhenLoaded();

  Ref<Slider> slider;
  std::shared_ptr<SceneLoad> _async;
  unsigned _nowProcess = 0;
};

}  // namespace barricade
