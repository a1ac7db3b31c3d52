// Finds the contacts between the enabled colliders once a frame, and casts rays against them.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
  Ref<SceneObject> object;
  Vec3 point;
  float distance;
};

struct RayFilter {
  uint32_t layerMask = layers::All;
  // Empty takes any.
  std::string_view tag;
};

class Physics : public Tracked {
 public:
  Physics();

  // The nearest hit among the volumes as they stood at this frame's contacts. One that the ray starts in is not hit.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, RayFilter filter = {});

 private:
  friend class Collider;

  // One collider from being enabled to being disabled, so a pooled object starts with no contacts.
  struct Entry {
    Bounds bounds;
    Collider* collider;  // null once disabled
    int64_t serial;
    std::optional<Volume> volume;
    Vec3 travel{0, 0, 0};
  };

  struct Contact {
    Ref<SceneObject> body;
    Ref<SceneObject> other;
    float share;
  };

  using Serials = std::pair<int64_t, int64_t>;
  using Contacts = std::map<Serials, Contact>;

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  bool IsEnabled(int64_t serial) const;

  void Step();
  void FollowColliders();
  Contacts FindContacts() const;
  void AnnounceEntry(Serials serials, const Contact& contact) const;

  std::vector<Entry> entries_;  // by serial
  Contacts contacts_;
  int64_t lastSerial_ = 0;
};

}  // namespace engine
