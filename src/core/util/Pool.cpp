#include "core/util/Pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/Type.h"

namespace barricade {

Ref<SceneObject> PoolObjList::Spawn(const SceneObject& prefab, Vec3 pos, Quat rot) {
  while (!Despawned.empty()) {
    Ref<SceneObject> parked = Despawned.extract(Despawned.begin()).mapped();
    if (parked && !parked->IsDoomed()) {
      parked->SetPosition(pos);
      parked->SetRotation(rot);
      Spawned[parked->Id()] = parked;
      outOrder.push_back(parked->Id());
      mostOut = std::max(mostOut, Spawned.size());
      return parked;
    }
    Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体", prefab.name);
  }
  Ref<SceneObject> copy = prefab.Clone(pos, rot);
  Spawned[copy->Id()] = copy;
  outOrder.push_back(copy->Id());
  mostOut = std::max(mostOut, Spawned.size());
  return copy;
}

void PoolObjList::Despawn(SceneObject& ins) {
  Spawned.erase(ins.Id());
  // Copies mostly come back in the order they went out, so this search is short.
  if (const auto out = std::ranges::find(outOrder, ins.Id()); out != outOrder.end()) outOrder.erase(out);
  Despawned[ins.Id()] = ins;
  ins.SetActive(false);
}

void PoolObjList::Trim() {
  // Spawn reuses the lowest ids first, so the highest have been idle longest.
  while (!Despawned.empty() && Spawned.size() + Despawned.size() > mostOut) {
    const Ref<SceneObject> idle = Despawned.extract(std::prev(Despawned.end())).mapped();
    if (idle) idle->Destroy();
  }
  mostOut = Spawned.size();
}

void PoolObjList::Clean(bool destroy) {
  for (auto* copies : {&Spawned, &Despawned}) {
    for (const auto& [id, copy] : std::exchange(*copies, {})) {
      if (destroy && copy) copy->Destroy();
    }
  }
  outOrder.clear();
}

void PoolBudget::Describe(Type<PoolBudget>& type) { type.Field("most", &PoolBudget::most); }

void Pool::Describe(Type<Pool>& type) {
  type.Field("_asParentWhenSpawn", &Pool::_asParentWhenSpawn)
      .Field("_asParentAfterDespawn", &Pool::_asParentAfterDespawn)
      .Field("_sendPoolMsg", &Pool::_sendPoolMsg);
}

Ref<SceneObject> Pool::Spawn(Ref<SceneObject> prefab, Vec3 pos, Quat rot) {
  const auto [found, added] = _prefabToList.try_emplace(prefab->Id(), std::make_shared<PoolObjList>());
  const std::shared_ptr<PoolObjList> list = found->second;
  if (const Ref<PoolBudget> budget = added ? prefab->Get<PoolBudget>() : nullptr) {
    list->budget = static_cast<size_t>(std::max(budget->most, 0));
  }
  MakeRoom(*list);
  Ref<SceneObject> ins = list->Spawn(*prefab, pos, rot);
  _insToList[ins->Id()] = list;
  if (_asParentWhenSpawn) ins->SetParent(Object());
  ins->SetActive(true);
  if (const Ref<IPoolObject> hooks = _sendPoolMsg ? ins->Get<IPoolObject>() : nullptr) hooks->OnPoolSpawn();
  return ins;
}

void Pool::Despawn(Ref<SceneObject> ins) {
  if (!ins) throw std::invalid_argument("ins回收实例不能为空");
  if (!IsSpawned(ins)) {
    Log::Error("{} (SceneObject) 没有找到回收实例对应的列表,将会直接销毁该物体{}", ins->name, ins->Id());
    return ins->Destroy();
  }
  Park(*ins);
  TrimWhenDue();
}

void Pool::Park(SceneObject& ins) {
  std::shared_ptr(_insToList.at(ins.Id()))->Despawn(ins);
  if (const Ref<IPoolObject> hooks = _sendPoolMsg ? ins.Get<IPoolObject>() : nullptr) hooks->OnPoolDespawn();
  _insToList.erase(ins.Id());
  // A hook may have destroyed it.
  if (_asParentAfterDespawn && !ins.IsDoomed()) ins.SetParent(Object());
}

// No trim here: it would destroy the copy that this spawn is about to reuse.
void Pool::MakeRoom(PoolObjList& list) {
  while (list.AtBudget()) {
    const int oldest = list.outOrder.front();
    const Ref<SceneObject> copy = list.Spawned.at(oldest);
    if (copy && !copy->IsDoomed()) {
      Park(*copy);
      continue;
    }
    // Destroyed by someone else while out: it holds no place.
    Log::Error("A copy of a pooled template was destroyed while it was out, not despawned");
    list.Spawned.erase(oldest);
    list.outOrder.pop_front();
    _insToList.erase(oldest);
  }
}

void Pool::DespawnAll(Ref<SceneObject> prefab) {
  const auto found = _prefabToList.find(prefab->Id());
  if (found == _prefabToList.end()) throw std::invalid_argument("没有找到prefab对应的实例池" + prefab->name);
  for (const auto& [id, ins] : std::map(found->second->Spawned)) Despawn(ins);
}

// Only on a return, so that a trim never destroys a copy that the same call would have to build again.
void Pool::TrimWhenDue() {
  if (Time::RealNow() < nextTrim_) return;
  // After a long quiet spell this begins one period, not many: what was out before it still counts as recent.
  nextTrim_ = Time::RealNow() + TrimPeriod;
  for (const auto& [id, list] : _prefabToList) list->Trim();
}

void Pool::Clean(bool destroy) {
  for (const auto& [id, list] : std::exchange(_prefabToList, {})) list->Clean(destroy);
  _insToList.clear();
}

REGISTER_COMPONENT(Pool);
REGISTER_COMPONENT(PoolBudget);

}  // namespace barricade
