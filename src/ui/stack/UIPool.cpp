/*
 * Keeps one list of instances for each template, made on first use. An instance moves between a
 * list's spawned and parked collections, and membership of the first decides whether a despawn is
 * accepted. Hooks run while the view is active: after activation on spawning, before parking or
 * destruction on despawning.
 */
#include "ui/stack/UIPool.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {
namespace {

void Notify(const SceneObject& instance, void (IUIPoolBehaviour::*hook)()) {
  for (const Ref<IUIPoolBehaviour>& behaviour : instance.GetAll<IUIPoolBehaviour>()) {
    if (behaviour) Guarded([&] { std::invoke(hook, *behaviour); });
  }
}

}  // namespace

REGISTER_COMPONENT(UIPool);

Ref<SceneObject> UIPoolObjList::Spawn(SceneObject& parent) {
  Ref<SceneObject> instance = TakeParked();
  if (!instance) instance = source_->Clone(parent);
  // Drops references that have become null, so that views destroyed elsewhere do not pile up.
  std::erase(_spawned, nullptr);
  _spawned.push_back(instance);
  return instance;
}

Ref<SceneObject> UIPoolObjList::TakeParked() {
  // Discards dead or doomed instances until a usable one turns up; null means that none is left.
  while (!_despawned.empty()) {
    Ref<SceneObject> instance = _despawned.front();
    _despawned.pop_front();
    if (instance && !instance->IsDoomed()) return instance;
    Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体", source_->name);
  }
  return nullptr;
}

bool UIPoolObjList::Despawn(const Ref<SceneObject>& instance, bool destroy) {
  // Erasing doubles as the test of ownership: a second despawn of the same instance erases nothing
  // and answers false.
  if (std::erase(_spawned, instance) == 0) return false;
  if (!destroy) _despawned.push_back(instance);
  return true;
}

void UIPoolObjList::Clean(bool destroy) {
  _spawned.insert(_spawned.end(), _despawned.begin(), _despawned.end());
  _despawned.clear();
  for (const Ref<SceneObject>& instance : std::exchange(_spawned, {})) {
    if (destroy && instance) instance->Destroy();
  }
}

Ref<SceneObject> UIPool::Spawn(const Ref<SceneObject>& source) {
  Ref<SceneObject> instance = ListOf(source)->Spawn(Object());
  instance->SetActive(true);
  Notify(*instance, &IUIPoolBehaviour::OnUISpawned);
  return instance;
}

void UIPool::Despawn(const Ref<SceneObject>& instance, bool destroy) {
  const auto takesBack = [&](const auto& list) { return list->Despawn(instance, destroy); };
  // The search does the work: it stops at the first list that takes the instance back. If none
  // does, no hook is sent.
  if (!instance || std::ranges::none_of(lists_, takesBack)) return;
  Notify(*instance, &IUIPoolBehaviour::OnUIDespawn);
  // The hook may have destroyed the view.
  if (!instance) return;
  if (destroy) {
    instance->Destroy();
  } else {
    instance->SetActive(false);
    // Takes the view out of its group's container, which is destroyed afterwards.
    instance->SetParent(Object());
  }
}

void UIPool::Clean(bool destroy) {
  for (const auto& list : std::exchange(lists_, {})) list->Clean(destroy);
}

std::shared_ptr<UIPoolObjList> UIPool::ListOf(const Ref<SceneObject>& source) {
  const auto found = std::ranges::find(lists_, source, &UIPoolObjList::Source);
  return found != lists_.end() ? *found : lists_.emplace_back(std::make_shared<UIPoolObjList>(source));
}

}  // namespace barricade
