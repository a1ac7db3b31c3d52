/*
 * Once a frame, takes each collider's new volume, finds the touching pairs, and compares them with
 * the last frame's to tell listeners of exits and entries. Entries are numbered as they are
 * enabled and stay in that order, which both the binary search and the building of the contact map
 * rely on. Listeners may disable colliders while they are being told, so disabling only clears a
 * pointer and the next step drops the entry.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Engine.h"

namespace engine {
namespace {

// Everything is checked again for each listener, because the one before may have destroyed the
// listener or the other object, or deactivated this one.
void Tell(const Ref<SceneObject>& object, void (ContactListener::*hook)(SceneObject&), const Ref<SceneObject>& other) {
  if (!object) return;
  for (const Ref<ContactListener>& listener : object->GetAll<ContactListener>()) {
    if (listener && other && object->IsActive()) Guarded([&] { ((*listener).*hook)(*other); });
  }
}

}  // namespace

Physics::Physics() { Engine::Current().On(Phase::Contacts).Subscribe(this, &Physics::Step); }

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, RayFilter filter) {
  const Vec3 travel = ray.direction * maxDistance;
  // The ray is cast as a tiny sphere that has already flown to its far end; a radius of 0 would
  // not count as a sphere.
  const Volume tip{.center = ray.origin + travel, .radius = 1e-6f};
  const Bounds bounds = tip.SweptBounds(travel);
  std::optional<RayHit> nearest;
  for (const Entry& entry : Global<Physics>().entries_) {
    // An entry has no volume until its first step.
    if (!bounds.Overlaps(entry.bounds) || !entry.collider || !entry.volume) continue;
    SceneObject& object = entry.collider->Object();
    if (!(filter.layerMask & layers::Mask(object.layer)) || (!filter.tag.empty() && object.tag != filter.tag)) continue;
    // A miss becomes 0, as does a start inside the volume, and the next line drops both. A share
    // of 0.25 over 20 units is a hit at 5.
    const float distance = FirstTouch(tip, travel, *entry.volume).value_or(0) * maxDistance;
    if (distance > 0 && (!nearest || distance < nearest->distance))
      nearest = RayHit{object, ray.At(distance), distance};
  }
  return nearest;
}

void Physics::Add(Collider& collider) { entries_.push_back({.collider = &collider, .serial = ++lastSerial_}); }

void Physics::Remove(const Collider& collider) {
  const auto entry = std::ranges::find(entries_, &collider, &Entry::collider);
  if (entry != entries_.end()) entry->collider = nullptr;
}

bool Physics::IsEnabled(int64_t serial) const {
  const auto entry = std::ranges::lower_bound(entries_, serial, {}, &Entry::serial);
  return entry != entries_.end() && entry->serial == serial && entry->collider;
}

void Physics::Step() {
  FollowColliders();
  const Contacts before = std::exchange(contacts_, FindContacts());
  for (const auto& [serials, contact] : before) {
    if (contacts_.contains(serials)) continue;
    Tell(contact.other, &ContactListener::OnTriggerExit, contact.body);
    Tell(contact.body, &ContactListener::OnTriggerExit, contact.other);
  }

  std::vector<const Contacts::value_type*> entries;
  // The list points into contacts_, which must not change until every entry is announced.
  for (const auto& pair : contacts_) {
    if (!before.contains(pair.first)) entries.push_back(&pair);
  }
  // Shares order the entries within the frame, so 0.2 is told before 0.7; equal shares keep the
  // order of serials.
  std::ranges::stable_sort(entries, {}, [](const auto* pair) { return pair->second.share; });
  for (const auto* pair : entries) AnnounceEntry(pair->first, pair->second);
}

// The first place counts from the first step, so a collider may still be put somewhere after it was enabled.
void Physics::FollowColliders() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.collider; });
  for (Entry& entry : entries_) {
    const Volume volume = entry.collider->WorldVolume();
    entry.travel = entry.volume ? volume.center - entry.volume->center : Vec3(0);
    entry.bounds = volume.SweptBounds(entry.travel);
    entry.volume = volume;
  }
}

Physics::Contacts Physics::FindContacts() const {
  std::vector<const Entry*> bodies, others;
  for (const Entry& entry : entries_) (entry.collider->body ? bodies : others).push_back(&entry);
  Contacts found;
  for (const Entry* body : bodies) {
    for (const Entry* other : others) {
      if (!body->bounds.Overlaps(other->bounds)) continue;
      // Seen from the body, only the difference in travel counts: a body moving 3 and a volume
      // moving -1 make a way of -4.
      const std::optional<float> share = FirstTouch(*other->volume, other->travel - body->travel, *body->volume);
      if (!share) continue;
      // Both lists run by serial, so each new key belongs at the end of the map.
      found.emplace_hint(found.end(), Serials(body->serial, other->serial),
                         Contact{body->collider->Object(), other->collider->Object(), *share});
    }
  }
  return found;
}

void Physics::AnnounceEntry(Serials serials, const Contact& contact) const {
  // Asked again before the second call, since the first listener may have disabled either
  // collider.
  const auto bothEnabled = [&] { return IsEnabled(serials.first) && IsEnabled(serials.second); };
  if (bothEnabled()) Tell(contact.other, &ContactListener::OnTriggerEnter, contact.body);
  if (bothEnabled()) Tell(contact.body, &ContactListener::OnTriggerEnter, contact.other);
}

}  // namespace engine
