/*
 * Gives spheres and boxes their volume in world space and keeps them listed with Physics while
 * they are enabled. Physics asks for the volume anew at each step, so a moved, scaled or resized
 * collider needs no notice.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center).Field("body", &Collider::body);
}

void Collider::OnEnable() { Global<Physics>().Add(*this); }

void Collider::OnDisable() { Global<Physics>().Remove(*this); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Volume SphereCollider::WorldVolume() const {
  // A sphere stays round under uneven scale by taking the largest axis: scale (1, -3, 2) turns
  // radius 0.5 into 1.5.
  const Vec3 scale = glm::abs(Object().WorldScale());
  return {.center = Object().TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

Volume BoxCollider::WorldVolume() const {
  return {.center = Object().TransformPoint(center),
          .axes = glm::mat3_cast(Object().Rotation()),
          .halfSize = glm::abs(size * Object().WorldScale()) * 0.5f};
}

}  // namespace engine
