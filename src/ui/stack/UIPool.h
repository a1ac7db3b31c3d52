// Hands out instances of view templates, and parks closed ones for reuse.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// The instances of one template.
class UIPoolObjList {
 public:
  explicit UIPoolObjList(Ref<SceneObject> source) : source_(std::move(source)) {}

  // The instance parked longest, or else a new one under `parent`.
  Ref<SceneObject> Spawn(SceneObject& parent);
  // False when the instance is not one that this list has handed out.
  bool Despawn(const Ref<SceneObject>& instance, bool destroy);
  void Clean(bool destroy);

  const Ref<SceneObject>& Source() const { return source_; }

 private:
  Ref<SceneObject> TakeParked();

  Ref<SceneObject> source_;
  std::vector<Ref<SceneObject>> _spawned;
  std::deque<Ref<SceneObject>> _despawned;
};

class UIPool : public Component {
 public:
  // Activates the instance and sends its root `OnUISpawned`.
  Ref<SceneObject> Spawn(const Ref<SceneObject>& source);
  // Sends `OnUIDespawn`, then destroys or parks. Ignores what this pool has not handed out.
  void Despawn(const Ref<SceneObject>& instance, bool destroy);
  // Forgets every instance, without hooks.
  void Clean(bool destroy);

 private:
  std::shared_ptr<UIPoolObjList> ListOf(const Ref<SceneObject>& source);

  std::vector<std::shared_ptr<UIPoolObjList>> lists_;
};

}  // namespace barricade
