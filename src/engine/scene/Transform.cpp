// The spatial side of a scene object. World values are worked out when asked for, and kept until something moves.
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int i = 0; i < 3; ++i) value[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
  return value;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = glm::normalize(rotation);
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkMoved();
}

// A root's world values are its own, and a frame asks for them far more often than for its matrix.
Quat SceneObject::Rotation() const {
  if (!parent_) return localRotation_;
  LocalToWorld();
  return rotation_;
}

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetWorldScale(Vec3 scale) {
  SetLocalScale(parent_ ? DivideOrZero(scale, parent_->WorldScale()) : scale);
}

void SceneObject::LookAt(Vec3 target) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

const Mat4& SceneObject::LocalToWorld() const {
  if (!moved_) return localToWorld_;
  Mat4 local = glm::mat4_cast(localRotation_);
  for (int i = 0; i < 3; ++i) local[i] *= localScale_[i];
  local[3] = Vec4(localPosition_, 1);
  localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  rotation_ = parent_ ? parent_->rotation_ * localRotation_ : localRotation_;
  moved_ = false;
  return localToWorld_;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// The descendants of a marked object are always marked too, so the walk can stop at one.
void SceneObject::MarkMoved() {
  if (moved_) return;
  moved_ = true;
  for (SceneObject* child : children_) child->MarkMoved();
}

}  // namespace engine
