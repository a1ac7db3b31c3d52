/*
 * Loads a scene while a counter moves the slider, and holds activation until that counter is full.
 * OnUpdate drives the counter and permits activation, which FinishWhenLoaded waits for before it
 * closes the board and raises the hooks.
 */
#include "shell/layers/LoadingBoard.h"

#include "engine/reflect/Type.h"
#include "engine/scene/World.h"
#include "engine/toolkit/Slider.h"
#include "shell/common/Views.h"

namespace barricade {

namespace {

constexpr unsigned Full = 100;
// Where the progress of a loaded scene rests until it is activated.
constexpr float HeldProgress = 0.9f;

struct FinishHooks {
  Event<> event;
};

}  // namespace

REGISTER_COMPONENT(LoadingBoard);

void LoadingBoard::Describe(Type<LoadingBoard>& type) {
  type.Base<UIBehaviour>().Field("slider", &LoadingBoard::slider).Method("OnUIShowArgs", &LoadingBoard::OnUIShowArgs);
}

void LoadingBoard::Show(const std::string& sceneName, Action onStart, Action onFinish) {
  OpenView<LoadingBoard>(sceneName, std::move(onStart), std::move(onFinish));
}

Event<>& LoadingBoard::OnFinish() { return Global<FinishHooks>().event; }

void LoadingBoard::OnUIShowArgs(const std::string& sceneName, const Action& onStart, const Action& onFinish) {
  if (onStart) onStart();
  OnFinish().Subscribe(this, onFinish);
  _async = World::Current().LoadScene(sceneName);
  _async->allowActivation = false;
  // The routine reads _async at once, so the load has to be stored first.
  StartRoutine(FinishWhenLoaded());
}

void LoadingBoard::OnUpdate() {
  if (!_async) return;
  const float progress = _async->Progress();
  // A progress of 0.5 gives a target of 50. From 0.9 on the target jumps to 100, as the load gets
  // no further while activation is withheld.
  const unsigned target = progress >= HeldProgress ? Full : static_cast<unsigned>(progress * Full);
  if (_nowProcess < target) ++_nowProcess;
  slider->SetValue(static_cast<float>(_nowProcess) / Full);
  if (_nowProcess == Full) _async->allowActivation = true;
}

Routine LoadingBoard::FinishWhenLoaded() {
  while (!_async->IsDone()) co_await NextFrame();
  co_await NextFrame();
  CloseThis();
  // The hooks are taken out before they run, so one added by a running hook waits for the next
  // load.
  std::exchange(OnFinish(), {}).Raise();
}

}  // namespace barricade
