// Keeps copies of templates for reuse, so that a battle need not build and destroy objects all the time.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "core/util/Singleton.h"

namespace barricade {

// For a component on a pooled object. Only a pool with `_sendPoolMsg` calls it.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnPoolSpawn() = 0;
  virtual void OnPoolDespawn() = 0;
};

// On a template, the most copies of it that may be out of a pool at once. It suits an effect whose copies live a
// fixed short time and may be many: a burst then costs no more objects than this, and the copy that is taken back to
// make room is the one nearest its end. Whatever drives a copy must end when the copy is parked, as its own updates
// and routines do; a routine owned elsewhere would go on moving, or returning, the copy in its next use.
class PoolBudget : public Component {
 public:
  static void Describe(Type<PoolBudget>& type);

  int most = 0;
};

// The copies of one template, each set by object id so that reuse has the same order in every run.
struct PoolObjList {
  Ref<SceneObject> Spawn(const SceneObject& prefab, Vec3 pos, Quat rot);
  void Despawn(SceneObject& ins);
  // Destroys the parked copies beyond the most that were out at once in this period, then begins the next.
  void Trim();
  void Clean(bool destroy);
  bool AtBudget() const { return budget > 0 && Spawned.size() >= budget; }

  std::map<int, Ref<SceneObject>> Spawned;
  std::map<int, Ref<SceneObject>> Despawned;
  // The ids of the copies out, the longest out first.
  std::deque<int> outOrder;
  size_t mostOut = 0;
  // No limit when 0.
  size_t budget = 0;
};

// Parked copies are kept only while the game has recently needed that many at once, so that a burst or a template
// that is no longer used does not hold its copies for the rest of the game.
class Pool : public Component {
 public:
  // In real seconds, as the effects' own lifetimes are. A copy outlives the last need for it by one to two periods.
  static constexpr double TrimPeriod = 60;

  static void Describe(Type<Pool>& type);

  // An active copy at that place in the world. A reused one keeps its scale, its children and its components' state.
  // When the template's budget is out, the copy out longest is taken back first, as if it had been despawned.
  Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 pos = Vec3(0), Quat rot = NoRotation);
  // Parks the copy. An object that is not out of this pool is an error, and is destroyed.
  void Despawn(Ref<SceneObject> ins);
  // Throws if the pool never spawned that template.
  void DespawnAll(Ref<SceneObject> prefab);
  // Forgets every template and copy.
  void Clean(bool destroy);

  bool IsSpawned(Ref<SceneObject> ins) const { return ins && _insToList.contains(ins->Id()); }

  bool _asParentWhenSpawn = true;
  bool _asParentAfterDespawn = true;
  bool _sendPoolMsg = false;

 private:
  void Park(SceneObject& ins);
  void MakeRoom(PoolObjList& list);
  void TrimWhenDue();

  // Both by object id.
  std::map<int, std::shared_ptr<PoolObjList>> _prefabToList;
  std::map<int, std::shared_ptr<PoolObjList>> _insToList;
  double nextTrim_ = TrimPeriod;
};

// A pool that everybody may reach. `T` is the deriving class; its Describe starts with `type.Base<Pool>()`.
template <class T>
class SingletonPool : public Pool {
 public:
  static Ref<T> Ins() { return InstanceSlot<T>(); }

 protected:
  void OnCreate() override { InstanceSlot<T>() = dynamic_cast<T&>(*this); }
  void OnDestroy() override { InstanceSlot<T>() = nullptr; }
};

}  // namespace barricade
