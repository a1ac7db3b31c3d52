#include "shell/layers/ModController.h"

#include "engine/reflect/Type.h"

namespace barricade {

namespace {

constexpr float SaveInterval = 120;

}  // namespace

REGISTER_COMPONENT(ModController);

void ModController::LoadAllMod() {
  for (const Ref<IMod>& mod : _mods) mod->Load();
  _isLoad = true;
  InvokeRepeating([this] { SaveAllMod(); }, SaveInterval, SaveInterval);
}

void ModController::SaveAllMod() {
  if (!_isLoad) return;
  for (const Ref<IMod>& mod : _mods) mod->Save();
}

void ModController::OnCreate() {
  Singleton::OnCreate();
  _mods = Object().GetAllInChildren<IMod>();
}

void ModController::OnAppPause(bool paused) {
  if (paused) SaveAllMod();
}

}  // namespace barricade
