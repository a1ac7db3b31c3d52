// Trigger volumes. Nothing bounces or falls: volumes only notice each other, and stop rays.
//
//   <BoxCollider body="true" center="0 1 0" size="1 2 1"/>
//   <SphereCollider radius="0.2"/>
//
// A contact is between a body and a volume that is none: bodies do not notice each other, nor do the others. Both are
// swept along their way since the last frame, so nothing is too fast to hit.
#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  virtual Volume WorldVolume() const = 0;

  Vec3 center{0, 0, 0};
  bool body = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  Volume WorldVolume() const override;

  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Volume WorldVolume() const override;

  Vec3 size{1, 1, 1};
};

// For a component on a collider's object. Within a frame, exits come first, then entries in the order they happened.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  virtual void OnTriggerEnter(SceneObject& other) = 0;
  // Also when the other was deactivated, but not when it was destroyed.
  virtual void OnTriggerExit(SceneObject& /*other*/) {}
};

}  // namespace engine
