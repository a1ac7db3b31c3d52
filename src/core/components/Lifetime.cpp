/*
 * Describes and registers small components tied to an object's life, among them one that destroys
 * its object after a delay and one that clones templates when it is created.
 */
#include "core/components/Lifetime.h"

#include "core/resources/UResources.h"
#include "engine/reflect/Type.h"

namespace barricade {

void AutoDestroy::Describe(Type<AutoDestroy>& type) {
  type.Field("delay", &AutoDestroy::delay).Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
}

Routine AutoDestroy::DestroyLater() {
  // Real seconds pass at the same rate however the game's time is scaled.
  if (ignoreTimeScale) {
    co_await RealSeconds(delay);
  } else {
    co_await Seconds(delay);
  }
  Object().Destroy();
}

void LoadPrefabOnAwake::Describe(Type<LoadPrefabOnAwake>& type) {
  type.Field("_asParent", &LoadPrefabOnAwake::_asParent)
      .Field("Prefabs", &LoadPrefabOnAwake::Prefabs)
      .Field("PrefabsInRes", &LoadPrefabOnAwake::PrefabsInRes);
}

void LoadPrefabOnAwake::OnCreate() {
  // Without `_asParent` the clones get no parent from here.
  const Ref<SceneObject> parent = _asParent ? &Object() : nullptr;
  for (const Ref<SceneObject>& prefab : Prefabs) prefab->Clone(parent);
  for (const std::string& path : PrefabsInRes) {
    const Ref<SceneObject> prefab = UResources::Load<SceneObject>(path);
    // A wrong path ends the loop; clones made before it remain.
    if (!prefab) throw std::invalid_argument("There is no template " + path);
    prefab->Clone(parent);
  }
}

REGISTER_COMPONENT(AutoDestroy);
REGISTER_COMPONENT(DestroyOnAwake);
REGISTER_COMPONENT(DontDestroyThis);
REGISTER_COMPONENT(LoadPrefabOnAwake);

}  // namespace barricade
