// A node of the scene: a name, a transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Component;

// Layers are numbers from 0 to 31; a mask has one bit for each.
namespace layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr uint32_t All = ~0u;
constexpr uint32_t Mask(int layer) { return 1u << (layer & 31); }
}  // namespace layers

// What stays as it was when an object changes its parent.
enum class Keep { World, Local };

class SceneObject final : public Tracked {
 public:
  // Only the world makes objects: see `Create` and `Clone`.
  class Key {
    friend class World;
    Key() = default;
  };
  SceneObject(Key, int id);
  ~SceneObject() override;

  // An empty, active object at its parent's origin, on its parent's layer.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

  // Copies this object or template with its children and described fields; references into the copied tree follow
  // the copy. The copy keeps the name and the local transform, and its hooks run before this returns.
  Ref<SceneObject> Clone(Ref<SceneObject> parent = nullptr) const;
  // The same, placed in the world before any hook runs.
  Ref<SceneObject> Clone(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) const;

  // At the end of the frame, with its children. It lives as usual until then.
  void Destroy();
  void DestroyAfter(float scaledSeconds);
  // Hooks run and references empty at once. The memory stays until the frame ends, so the caller may go on.
  void DestroyNow();
  // It or an ancestor has been told to go.
  bool IsDoomed() const;
  // Lets a root object outlive scene changes.
  void KeepAcrossScenes() { kept_ = true; }
  bool IsKeptAcrossScenes() const { return kept_; }

  std::string name;
  std::string tag;
  int layer = layers::Default;

  // Unique within a run, rising with the order of creation.
  int Id() const { return id_; }
  // The names from the root down, joined by "/".
  std::string Path() const;
  // Part of a stored template: it never becomes active, and exists to be cloned.
  bool IsTemplate() const;
  // The resource that this object is, or was cloned from; empty for all but a template's root and its copies.
  const std::string& TemplatePath() const { return templatePath_; }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  // It and all its ancestors are active.
  bool IsActive() const { return active_; }

  // Hierarchy

  Ref<SceneObject> Parent() const { return parent_; }
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  // Copy the list before a loop that adds, moves or immediately destroys children.
  const std::vector<SceneObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  // An index beyond the last, or -1, makes it the last.
  void SetSiblingIndex(int index);
  // True for `ancestor` itself too.
  bool IsInside(const SceneObject& ancestor) const;
  // A direct child, or a path of them such as "Bar/Fill". Empty when there is none.
  Ref<SceneObject> Find(std::string_view path) const;
  // The nearest descendant of that name, active or not.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  // Transform

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return parent_ ? Vec3(LocalToWorld()[3]) : localPosition_; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales from the root down.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Forward() const { return Rotation() * axis::Forward; }
  Vec3 Right() const { return Rotation() * axis::Right; }
  Vec3 Up() const { return Rotation() * axis::Up; }
  // Both go by the object's own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
  void LookAt(Vec3 target);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  // An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. `T` may be a base class or an interface.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // On an active object the new component's hooks run before this returns.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  Component& Attach(std::unique_ptr<Component> component);

  // The first `T`, or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found, false, false);
    return found;
  }

  // Looks at this object, then at its descendants depth first, leaving out inactive ones unless asked.
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    if (Ref<T> found = Get<T>()) return found;
    for (const SceneObject* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    Collect(found, true, includeInactive);
    return found;
  }

  // Looks at this object, then at its ancestors.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
  }

  // The first component that is, or describes as its base, the class of that name.
  Ref<Component> GetByClassName(std::string_view className) const;

  // Calls the described method of that name, without arguments, on every component that has one.
  void SendMessage(std::string_view method);

 private:
  friend class Component;
  friend class World;
  friend class Cloner;
  friend class Template;

  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool deep, bool includeInactive) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    if (!deep) return;
    for (const SceneObject* child : children_) {
      if (includeInactive || child->activeSelf_) child->Collect(found, true, includeInactive);
    }
  }

  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent);
  void Unlink();
  Component& Adopt(std::unique_ptr<Component> component);
  void CloneChildrenAsRoots() const;
  void Wake();
  bool ShouldBeActive() const;
  void RefreshActive();
  static void RunActivationHooks(const std::vector<Component*>& affected, bool activated);
  void SpreadActive(std::vector<Component*>& affected);
  void CollectTree(std::vector<SceneObject*>& tree);
  void SetWorldScale(Vec3 scale);
  void MarkMoved();
  void NotifyChildrenChanged();
  void NotifyParentChanged(Keep keep);

  int id_;
  std::string templatePath_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = NoRotation;
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 localToWorld_{1};
  mutable Quat rotation_ = NoRotation;
  mutable bool moved_ = true;

  size_t worldSlot_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dormant_ = false;  // a root that is a template, or still being put together
  bool kept_ = false;
  bool doomed_ = false;
  bool dying_ = false;
};

}  // namespace engine
