/*
 * Loads templates by path and gives out pooled or plain copies of them. `Take` spawns from the
 * pool, `PrefabAutoRecycle` gives an object back after a delay, and `AttachedEffect` keeps one
 * copy of its own outside the pool.
 */
#include "battle/stage/PoolManager.h"

#include "core/resources/UResources.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(PoolManager);
REGISTER_COMPONENT(PrefabAutoRecycle);

Ref<SceneObject> LoadPrefab(const std::string& path) {
  Ref<SceneObject> prefab = UResources::Load<SceneObject>(path);
  // A wrong path fails here with its name, so callers use the result without a check.
  if (!prefab) throw ContentError("There is no template \"" + path + "\"");
  return prefab;
}

void PoolManager::Describe(Type<PoolManager>& type) { type.Base<Pool>(); }

SceneObject& PoolManager::Take(const std::string& path, Vec3 pos, Quat rot) {
  return *Ins()->Spawn(LoadPrefab(path), pos, rot);
}

void PoolManager::OnDestroy() {
  SingletonPool::OnDestroy();
  Clean(true);
}

void PrefabAutoRecycle::Describe(Type<PrefabAutoRecycle>& type) {
  type.Field("recycleTime", &PrefabAutoRecycle::recycleTime);
}

Routine PrefabAutoRecycle::Recycle() {
  co_await RealSeconds(recycleTime);
  PoolManager::Ins()->Despawn(Object());
}

void AttachedEffect::Show(SceneObject& parent) {
  // `parent` matters only when the copy is made; later calls show the existing one where it hangs.
  if (!object_) object_ = LoadPrefab(path_)->Clone(parent);
  object_->SetActive(true);
}

void AttachedEffect::Hide() {
  if (object_) object_->SetActive(false);
}

}  // namespace barricade
