// Copies a tree of scene objects through what its components describe.
#include "engine/reflect/Type.h"
#include "engine/scene/World.h"

namespace engine {

// Works in two passes: first every object and component is made and entered in `map_`, then the
// fields are copied. Only then does the map hold each counterpart, so a field may refer to a part
// of the tree that comes later.
class Cloner {
 public:
  // The copy is complete, but dormant.
  static SceneObject& Copy(const SceneObject& original, SceneObject* parent) {
    Cloner cloner;
    // It joins its parent only once its shape is known, as that parent may lie inside the original.
    SceneObject& root = World::Current().MakeObject(nullptr);
    try {
      cloner.CopyShape(original, root);
      if (parent) root.Link(parent);
      for (const auto& [from, to] : cloner.components_) cloner.CopyFields(*from, *to);
    } catch (...) {
      // A failure halfway leaves no partial copy behind.
      root.DestroyNow();
      throw;
    }
    return root;
  }

 private:
  void CopyShape(const SceneObject& from, SceneObject& to) {
    map_.emplace(&from, &to);
    to.name = from.name;
    to.tag = from.tag;
    to.layer = from.layer;
    to.templatePath_ = from.templatePath_;
    to.activeSelf_ = from.activeSelf_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    for (const auto& component : from.components_) {
      const TypeInfo* type = TypeInfo::Find(typeid(*component));
      if (!type) throw std::logic_error("Cannot clone the unregistered " + ShortTypeName(typeid(*component)));
      Component& copy = to.Adopt(type->create());
      map_.emplace(component.get(), &copy);
      components_.emplace_back(component.get(), &copy);
    }
    for (const SceneObject* child : from.children_) CopyShape(*child, World::Current().MakeObject(&to));
  }

  void CopyFields(Component& from, Component& to) const {
    for (const FieldInfo& field : from.GetType().fields) field.Copy(&from, &to, map_);
  }

  CloneMap map_;
  std::vector<std::pair<Component*, Component*>> components_;
};

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
  SceneObject& copy = Cloner::Copy(*this, parent.Get());
  // Waking comes last, so the hooks find all fields filled in.
  copy.Wake();
  return copy;
}

Ref<SceneObject> SceneObject::Clone(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
  SceneObject& copy = Cloner::Copy(*this, parent.Get());
  // Placed before it wakes, so that creation hooks already see the final position and rotation.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.Wake();
  return copy;
}

void SceneObject::CloneChildrenAsRoots() const {
  // This copy of the parent is only a carrier for its children and never wakes.
  SceneObject& copy = Cloner::Copy(*this, nullptr);
  std::vector<Component*> affected;
  // Emptying the list first keeps the loop apart from changes to it, and the children out of the
  // carrier's destruction.
  for (SceneObject* root : std::exchange(copy.children_, {})) {
    root->Link(nullptr);
    root->SpreadActive(affected);
  }
  copy.DestroyNow();
  // The hooks wait until every child is a root and the carrier is gone, so none of them sees a
  // half-finished state.
  RunActivationHooks(affected, true);
}

}  // namespace engine
