/*
 * Owns the objects and drives their components through a frame. A component waits in `starting_`,
 * then moves to the update lists if it wants those hooks. Destroyed objects pass from `objects_`
 * to `graveyard_` and are freed by `FreeTheDead`, so the plain pointers in the update lists hold
 * until then. Scene loads and timed or queued destruction are requests that take effect in
 * `AdvanceSceneLoad` and `RunDestruction`.
 */
#include "engine/scene/World.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace engine {

World::World() = default;

World::~World() = default;

std::shared_ptr<SceneLoad> World::LoadScene(const std::string& name) {
  if (!CanLoadScene(name)) throw ContentError("There is no scene \"" + name + "\"");
  sceneLoad_ = std::make_shared<SceneLoad>();
  sceneLoad_->name_ = name;
  return sceneLoad_;
}

bool World::CanLoadScene(const std::string& name) { return Resources::Read(name, ".xml").has_value(); }

void World::AdvanceSceneLoad() {
  // Taken off first, so a load that throws is not tried again, and a hook that asks for another
  // scene keeps its request.
  const std::shared_ptr<SceneLoad> load = std::exchange(sceneLoad_, nullptr);
  if (!load) return;
  Guarded([&] {
    if (!load->scene_) load->scene_ = RequireTemplate(load->name_);
    load->allowActivation ? ActivateScene(*load) : void(sceneLoad_ = load);
  });
}

void World::ActivateScene(SceneLoad& load) {
  // Walks a copy made of references, as destroying a root changes `roots_` and its hooks may
  // destroy other roots too.
  for (const Ref<SceneObject>& root : Roots()) {
    if (root && !root->kept_) root->DestroyNow();
  }
  load.scene_->CloneChildrenAsRoots();
  load.done_ = true;
  OnSceneLoaded.Raise();
}

std::vector<Ref<SceneObject>> World::Roots() const { return {roots_.begin(), roots_.end()}; }

int World::ObjectCount() const {
  return static_cast<int>(std::ranges::count_if(objects_, [](const auto& object) { return !object->IsTemplate(); }));
}

Ref<SceneObject> World::Find(std::string_view name) const {
  std::vector<SceneObject*> all;
  for (SceneObject* root : roots_) root->CollectTree(all);
  for (SceneObject* object : all) {
    if (object->IsActive() && object->name == name) return object;
  }
  return nullptr;
}

SceneObject& World::MakeObject(SceneObject* parent) {
  SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>(SceneObject::Key(), ++lastId_));
  object.worldSlot_ = objects_.size() - 1;
  // Without a parent the object is dormant and not yet in `roots_`, so it can be put together
  // before hooks run.
  object.dormant_ = !parent;
  if (parent) object.Link(parent);
  return object;
}

void World::Bury(SceneObject& object) {
  object.dying_ = true;
  object.MarkDead();
  for (const auto& component : object.components_) component->MarkDead();
  const size_t slot = object.worldSlot_;
  // Fills the gap with the last object, so nothing has to shift. Burying slot 1 of 5 moves the
  // object from slot 4 there, and its `worldSlot_` becomes 1.
  std::swap(objects_[slot], objects_.back());
  objects_[slot]->worldSlot_ = slot;
  graveyard_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void World::Enlist(Component& component) {
  if (!component.started_) {
    starting_.emplace_back(component);
    return;
  }
  if (component.update_.wanted && !std::exchange(component.update_.listed, true)) updating_.push_back(&component);
  if (component.lateUpdate_.wanted && !std::exchange(component.lateUpdate_.listed, true)) {
    lateUpdating_.push_back(&component);
  }
}

void World::RunStarts() {
  while (!starting_.empty()) {
    for (const Ref<Component>& entry : std::exchange(starting_, {})) {
      Component* component = entry.Get();
      // A component that is not running is dropped with `started_` still false, so it can be
      // enlisted again. A duplicate entry stops at `started_`.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      Enlist(*component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void World::RunUpdates() {
  RunStarts();
  RunHook(updating_, &Component::update_, &Component::OnUpdate);
}

void World::RunLateUpdates() {
  RunStarts();
  RunHook(lateUpdating_, &Component::lateUpdate_, &Component::OnLateUpdate);
}

// Runs the hook and, in the same pass, drops from the list whoever no longer needs it.
void World::RunHook(std::vector<Component*>& list, Component::Listing Component::*listing, void (Component::*hook)()) {
  // Components enlisted by a hook land beyond `count` and wait for the next pass. If 3 of 5 stay
  // and one is added, entries 3 and 4 are erased and the new one moves to index 3.
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component& component = *list[i];
    if (component.running_) Guarded([&] { (component.*hook)(); });
    (component.*listing).listed = component.running_ && (component.*listing).wanted;
    if ((component.*listing).listed) list[kept++] = &component;
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

void World::RunDestruction() {
  std::erase_if(timedDestructions_, [now = Time::Now()](const TimedDestruction& timed) {
    if (timed.object && now >= timed.due) timed.object->Destroy();
    return !timed.object || now >= timed.due;
  });
  // Hooks may doom further objects, which then go in this same call.
  while (!doomedObjects_.empty()) {
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
      if (object) object->DestroyNow();
    }
  }
  FreeTheDead();
}

void World::FreeTheDead() {
  if (graveyard_.empty()) return;
  const auto isDead = [](const Component* component) { return component->finished_; };
  // These lists hold plain pointers, so the dead must leave them before their memory goes;
  // `starting_` holds references and needs no sweep.
  std::erase_if(updating_, isDead);
  std::erase_if(lateUpdating_, isDead);
  std::exchange(graveyard_, {}).clear();
}

void World::NotifyPause(bool paused) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component) Guarded([&] { component->OnAppPause(paused); });
  }
}

void World::NotifyQuit() {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component) Guarded([&] { component->OnAppQuit(); });
  }
}

// The youngest roots go first, as they may rely on the older ones; the templates go last.
void World::DestroyEverything() {
  while (!roots_.empty()) roots_.back()->DestroyNow();
  while (!objects_.empty()) objects_.back()->DestroyNow();
  // `DestroyNow` only moved the objects to the graveyard; their memory goes here.
  FreeTheDead();
}

}  // namespace engine
