// Loads and saves the modules that live below the UI root rather than among the game's services.
#pragma once

#include <vector>

#include "core/util/Singleton.h"

namespace barricade {

class IMod {
 public:
  virtual ~IMod() = default;

  virtual void Load() = 0;
  // Runs inside each save of all services, and changes nothing.
  virtual void Save() const = 0;
};

// The modules are components of its children.
class ModController : public Singleton<ModController> {
 public:
  // From then on they are saved with the game's services, which must be loaded.
  void LoadAllMod();
  // Does nothing before they are loaded.
  void SaveAllMod();

 private:
  void OnCreate() override;

  std::vector<Ref<IMod>> _mods;
  bool _isLoad = false;
};

}  // namespace barricade
