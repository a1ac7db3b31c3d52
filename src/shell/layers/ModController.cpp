#include "shell/layers/ModController.h"

#include "engine/reflect/Type.h"
#include "model/services/BeforeSave.h"

namespace barricade {

REGISTER_COMPONENT(ModController);

void ModController::LoadAllMod() {
  for (const Ref<IMod>& mod : _mods) mod->Load();
  _isLoad = true;
  // Their rows go into every save of the services, pause and quit included, and never alone.
  BeforeSave().Subscribe(this, &ModController::SaveAllMod);
}

void ModController::SaveAllMod() {
  if (!_isLoad) return;
  for (const Ref<IMod>& mod : _mods) mod->Save();
}

void ModController::OnCreate() {
  Singleton::OnCreate();
  _mods = Object().GetAllInChildren<IMod>();
}

}  // namespace barricade
