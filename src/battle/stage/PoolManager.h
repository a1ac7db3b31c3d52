// Where the battle's objects come from: the pool of the recurring ones, and plain copies of the others.
#pragma once

#include <string>

#include "core/util/Pool.h"

namespace barricade {

// The template at that path. Throws when there is none.
Ref<SceneObject> LoadPrefab(const std::string& path);

class PoolManager : public SingletonPool<PoolManager> {
 public:
  static void Describe(Type<PoolManager>& type);

  // Spawns the template at that path.
  static SceneObject& Take(const std::string& path, Vec3 pos = Vec3(0), Quat rot = NoRotation);

 private:
  void OnDestroy() override;
};

// Returns its object to the pool some real seconds after each activation.
class PrefabAutoRecycle : public Component {
 public:
  static void Describe(Type<PrefabAutoRecycle>& type);

 private:
  void OnEnable() override { StartRoutine(Recycle()); }
  Routine Recycle();

  float recycleTime = 1;
};

// An effect that hangs on a unit: made when it is first shown, then only hidden and shown again.
class AttachedEffect {
 public:
  explicit AttachedEffect(const char* path) : path_(path) {}

  void Show(SceneObject& parent);
  void Hide();

 private:
  const char* path_;
  Ref<SceneObject> object_;
};

}  // namespace barricade
