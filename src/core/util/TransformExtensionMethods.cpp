/*
 * Changes one axis of a position, rotation or scale by reading the whole vector, replacing one
 * component and writing the vector back, and looks through a subtree of scene objects by name. The
 * one-axis setters all go through WithX, WithY and WithZ. Both name searches share FindActive and
 * differ only in the test they hand it.
 */
#include "core/util/TransformExtensionMethods.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace barricade {
namespace {

Vec3 WithX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }

// Checks the object before its children, and finishes one child's whole branch before the next
// child. An inactive object ends the search of its branch, so whatever lies beneath it is not
// found even if its name matches. Null when nothing matches.
Ref<SceneObject> FindActive(SceneObject& object, const std::function<bool(const std::string&)>& matches) {
  if (!object.IsActive()) return nullptr;
  if (matches(object.name)) return object;
  for (SceneObject* child : object.Children()) {
    if (Ref<SceneObject> found = FindActive(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

void SetPositionX(SceneObject& transform, float x) { transform.SetPosition(WithX(transform.Position(), x)); }
void SetPositionY(SceneObject& transform, float y) { transform.SetPosition(WithY(transform.Position(), y)); }
void SetPositionZ(SceneObject& transform, float z) { transform.SetPosition(WithZ(transform.Position(), z)); }

void SetLocalPositionX(SceneObject& transform, float x) {
  transform.SetLocalPosition(WithX(transform.LocalPosition(), x));
}
void SetLocalPositionY(SceneObject& transform, float y) {
  transform.SetLocalPosition(WithY(transform.LocalPosition(), y));
}
void SetLocalPositionZ(SceneObject& transform, float z) {
  transform.SetLocalPosition(WithZ(transform.LocalPosition(), z));
}

void SetEulerAngleX(SceneObject& transform, float x) { transform.SetEuler(WithX(transform.Euler(), x)); }
void SetEulerAngleY(SceneObject& transform, float y) { transform.SetEuler(WithY(transform.Euler(), y)); }
void SetEulerAngleZ(SceneObject& transform, float z) { transform.SetEuler(WithZ(transform.Euler(), z)); }

void SetLocalEulerAngleX(SceneObject& transform, float x) { transform.SetLocalEuler(WithX(transform.LocalEuler(), x)); }
void SetLocalEulerAngleY(SceneObject& transform, float y) { transform.SetLocalEuler(WithY(transform.LocalEuler(), y)); }
void SetLocalEulerAngleZ(SceneObject& transform, float z) { transform.SetLocalEuler(WithZ(transform.LocalEuler(), z)); }

void SetLocalScaleX(SceneObject& transform, float x) { transform.SetLocalScale(WithX(transform.LocalScale(), x)); }
void SetLocalScaleY(SceneObject& transform, float y) { transform.SetLocalScale(WithY(transform.LocalScale(), y)); }
void SetLocalScaleZ(SceneObject& transform, float z) { transform.SetLocalScale(WithZ(transform.LocalScale(), z)); }

void SetUniformLocalScale(SceneObject& transform, float uniformScale) { transform.SetLocalScale(Vec3(uniformScale)); }

void ResetLocal(SceneObject& transform) {
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalRotation(NoRotation);
  transform.SetLocalScale(Vec3(1));
}

// Starts at the parent, so the object's own scale plays no part. With a parent scaled by 2 and a
// grandparent by 4, a `scale` of 1 becomes 0.5 and then 0.125. Every ancestor needs a scale other
// than zero on each axis, since it is a divisor.
Vec3 CounteractLocalScaleRecursion(const SceneObject& transform, Vec3 scale) {
  const Ref<SceneObject> parent = transform.Parent();
  return parent ? CounteractLocalScaleRecursion(*parent, scale / parent->LocalScale()) : scale;
}

Vec3 CounteractLocalScale(SceneObject& transform) {
  // Only the ancestors are read, so a second call gives the same result as the first.
  transform.SetLocalScale(CounteractLocalScaleRecursion(transform, Vec3(1)));
  return transform.LocalScale();
}

Vec2 ScreenPos(const SceneObject& transform) { return Camera::Main()->WorldToScreenPoint(transform.Position()); }
// A point 480 pixels across a screen 1920 wide gives 0.25.
Vec2 ScreenPosRate(const SceneObject& transform) { return ScreenPos(transform) / Screen::Size(); }

Ref<SceneObject> FindInAllChild(SceneObject& transform, std::string_view name) {
  return FindActive(transform, [name](const std::string& candidate) { return candidate == name; });
}

Ref<SceneObject> FindInAllChildFuzzy(SceneObject& transform, std::string_view name) {
  return FindActive(transform,
                    [name](const std::string& candidate) { return candidate.find(name) != std::string::npos; });
}

Ref<SceneObject> FindOrCreate(SceneObject& transform, std::string_view name) {
  // Uses the object's own Find, not the FindActive walk. The new object goes directly under
  // `transform`.
  const Ref<SceneObject> found = transform.Find(name);
  return found ? found : SceneObject::Create(std::string(name), transform);
}

void DestroyAllChildren(SceneObject& transform) {
  for (SceneObject* child : transform.Children()) child->Destroy();
}

}  // namespace barricade
