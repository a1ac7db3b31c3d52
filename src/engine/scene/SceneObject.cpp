/*
 * Builds, rearranges and takes down the scene tree, running component hooks as it changes. A new
 * object starts inactive and comes alive through `Wake`, after which `RefreshActive` carries the
 * active state down the tree. `DestroyNow` switches a tree off, finishes its components, unlinks
 * it and hands the objects to the world, which holds their memory for a while. Hooks can reshape
 * the tree during a walk, so lists that hooks run over are copied or walked by index.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Hooks may add components, so the list is walked by index.
template <class Call>
void ForEachComponent(const SceneObject& object, Call call) {
  for (size_t i = 0; i < object.Components().size(); ++i) Guarded([&] { call(*object.Components()[i]); });
}

}  // namespace

SceneObject::SceneObject(Key, int id) : id_(id) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = World::Current().MakeObject(parent.Get());
  object.name = std::move(name);
  if (parent) object.layer = parent->layer;
  object.Wake();
  return object;
}

// The flag goes first, because a dormant object counts as a template: it would get no
// notifications and could not become active.
void SceneObject::Wake() {
  dormant_ = false;
  if (!parent_) Link(nullptr);
  if (parent_) parent_->NotifyChildrenChanged();
  RefreshActive();
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed_, true)) World::Current().doomedObjects_.emplace_back(this);
}

void SceneObject::DestroyAfter(float scaledSeconds) {
  World::Current().timedDestructions_.push_back({this, Time::Now() + scaledSeconds});
}

// `dying_` makes `ShouldBeActive` false, so `RefreshActive` switches the tree off before its
// components finish. It also turns a second call from a hook into a no-op.
void SceneObject::DestroyNow() {
  if (std::exchange(dying_, true)) return;
  RefreshActive();
  std::vector<SceneObject*> tree;
  // The hooks may hang more objects into the dying tree, or take some out of it.
  for (bool finishedAny = true; std::exchange(finishedAny, false);) {
    // The tree is gathered anew until a pass meets no unfinished component. If a hook in pass one
    // adds a child with a component, pass two finishes it and pass three ends the loop.
    tree.clear();
    CollectTree(tree);
    for (SceneObject* object : tree) {
      // An earlier hook in this pass may have moved the object out of the dying tree; it then
      // survives.
      if (!object->IsInside(*this)) continue;
      ForEachComponent(*object, [&](Component& component) {
        finishedAny |= !component.finished_;
        component.Finish();
      });
    }
  }
  if (!IsAlive()) return;  // a hook destroyed an ancestor, which took this tree along
  SceneObject* const parent = parent_;
  Unlink();
  for (SceneObject* object : tree) World::Current().Bury(*object);
  if (parent) parent->NotifyChildrenChanged();
}

bool SceneObject::IsDoomed() const { return doomed_ || dying_ || (parent_ && parent_->IsDoomed()); }

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

bool SceneObject::IsTemplate() const { return dormant_ || (parent_ && parent_->IsTemplate()); }

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

bool SceneObject::ShouldBeActive() const {
  return activeSelf_ && !dormant_ && !dying_ && (!parent_ || parent_->active_);
}

// The flags of the whole branch change before the first hook runs, so hooks see its final state.
void SceneObject::RefreshActive() {
  if (ShouldBeActive() == active_) return;
  std::vector<Component*> affected;
  SpreadActive(affected);
  RunActivationHooks(affected, active_);
}

void SceneObject::RunActivationHooks(const std::vector<Component*>& affected, bool activated) {
  for (Component* component : affected) activated ? component->CreateIfDue() : component->StopAllRoutines();
  for (Component* component : affected) component->RefreshRunning();
}

// Flips this object before its children, as they read the parent's `active_`. A child whose state
// stays the same, such as one with `activeSelf_` false, ends the walk there.
void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  if (ShouldBeActive() == active_) return;
  active_ = !active_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (SceneObject* child : children_) child->SpreadActive(affected);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (parent.Get() == parent_ || !IsAlive()) return;
  if (parent && parent->IsInside(*this)) throw std::invalid_argument("Cannot put " + Path() + " inside itself");
  // World values are read while the old parent still applies; the setters below turn them into
  // local ones under the new parent. A world scale of 2 under a parent of scale 4 becomes a local
  // 0.5.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SceneObject* const oldParent = parent_;
  Unlink();
  Link(parent.Get());
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    SetWorldScale(scale);
  }
  NotifyParentChanged(keep);
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (parent_) parent_->NotifyChildrenChanged();
  RefreshActive();
}

// A dormant root gets the world's list without being in it, so callers must cope with not finding
// the object there.
std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : World::Current().roots_;
}

void SceneObject::Link(SceneObject* parent) {
  parent_ = parent;
  Siblings().push_back(this);
  MarkMoved();
}

void SceneObject::Unlink() {
  std::erase(Siblings(), this);
  parent_ = nullptr;
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The cast turns -1 into a huge number, which the limit brings down to the end. With four
  // siblings, index 9 becomes 3, as this object is already out of the list.
  siblings.insert(siblings.begin() + std::min(static_cast<size_t>(index), siblings.size()), this);
  if (parent_) parent_->NotifyChildrenChanged();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    // For "Bar/Fill" this enters the first child named "Bar" and looks for "Fill" there; a second
    // "Bar" is not tried.
    if (child->name == path.substr(0, slash)) return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  std::vector<SceneObject*> queue = children_;
  for (size_t i = 0; i < queue.size(); ++i) {
    const SceneObject& object = *queue[i];
    if (object.name == wanted) return queue[i];
    // Appending behind the current level makes the search breadth first, so the nearest match
    // wins. The queue's storage may move, which indices survive.
    queue.insert(queue.end(), object.children_.begin(), object.children_.end());
  }
  return nullptr;
}

void SceneObject::CollectTree(std::vector<SceneObject*>& tree) {
  tree.push_back(this);
  for (SceneObject* child : children_) child->CollectTree(tree);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error("Cannot add a component to the destroyed object " + name);
  // Requirements go in first, each with its own, so they are present when this component's hooks
  // run. A derived class satisfies one too.
  for (const std::type_index required : component->GetType().required) {
    const TypeInfo* type = TypeInfo::Find(required);
    if (!type) throw std::logic_error(component->GetType().name + " requires a component that is not registered");
    if (!GetByClassName(type->name)) Attach(type->create());
  }
  Component& added = Adopt(std::move(component));
  added.CreateIfDue();
  added.RefreshRunning();
  return added;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  component->object_ = this;
  return *components_.emplace_back(std::move(component));
}

Ref<Component> SceneObject::GetByClassName(std::string_view className) const {
  for (const auto& component : components_) {
    if (component->GetType().IsA(className)) return component.get();
  }
  return nullptr;
}

void SceneObject::SendMessage(std::string_view method) {
  ForEachComponent(*this, [&](Component& component) {
    const MethodInfo* found = component.GetType().FindMethod(method);
    if (found && found->parameters.empty() && component.IsAlive()) found->Invoke(component);
  });
}

void SceneObject::NotifyChildrenChanged() {
  if (!IsAlive() || IsTemplate()) return;
  ForEachComponent(*this, [](Component& component) { component.OnChildrenChanged(); });
}

// The object's own components get both hooks, those of its descendants only the second.
void SceneObject::NotifyParentChanged(Keep keep) {
  if (IsTemplate()) return;
  ForEachComponent(*this, [&](Component& component) { component.OnParentChanged(keep); });
  std::vector<SceneObject*> tree;
  CollectTree(tree);
  for (const SceneObject* object : tree) {
    ForEachComponent(*object, [](Component& component) { component.OnAncestryChanged(); });
  }
}

}  // namespace engine
