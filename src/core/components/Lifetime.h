// Components that decide when objects come and go.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class AutoDestroy : public Component {
 public:
  static void Describe(Type<AutoDestroy>& type);

  float delay = 5;
  bool ignoreTimeScale = false;

 private:
  void OnStart() override { StartRoutine(DestroyLater()); }
  Routine DestroyLater();
};

// For what is only there to help in laying a template out.
class DestroyOnAwake : public Component {
  void OnCreate() override { Object().DestroyNow(); }
};

class DontDestroyThis : public Component {
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

// Clones templates when its object is created.
class LoadPrefabOnAwake : public Component {
 public:
  static void Describe(Type<LoadPrefabOnAwake>& type);

  bool _asParent = false;
  std::vector<Ref<SceneObject>> Prefabs;
  std::vector<std::string> PrefabsInRes;

 private:
  void OnCreate() override;
};

}  // namespace barricade
