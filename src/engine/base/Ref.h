// Handles that know when their target is gone.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

// The base of whatever a `Ref` may point at, or a subscription or tween may belong to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkDead(); }

  // A destroyed scene object or component stays in memory until the frame ends, and answers false.
  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDead() { *alive_ = false; }

 private:
  friend class RefBase;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class EmptyRefError : public std::logic_error {
 public:
  explicit EmptyRefError(const std::type_info& target);
};

// What every `Ref` shares. Two are equal when they were made from the same target, even after its death.
class RefBase {
 public:
  explicit operator bool() const { return alive_ && *alive_; }
  bool operator==(const RefBase& other) const { return alive_ == other.alive_; }
  bool operator==(const Tracked* target) const { return target ? alive_ == target->alive_ : !*this; }
  bool operator==(std::nullptr_t) const { return !*this; }
  // Differs from run to run: never let the order of a hashed container of refs decide anything.
  size_t Hash() const { return std::hash<const bool*>()(alive_.get()); }

 protected:
  RefBase() = default;
  explicit RefBase(const Tracked* target) : alive_(target ? target->alive_ : nullptr) {}

 private:
  std::shared_ptr<const bool> alive_;
};

// Reads as empty once its target is destroyed, and throws when used empty. `T` may also be an interface that a
// tracked class implements.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U* target) : RefBase(AsTracked(target)), target_(target) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U& target) : Ref(&target) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other), target_(other.Get()) {}

  // Null when empty.
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw EmptyRefError(typeid(Ref));
    return *target_;
  }

  // Empty when the target is not a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  template <class U>
  static const Tracked* AsTracked(U* target) {
    if constexpr (std::is_base_of_v<Tracked, U>) {
      return target;
    } else {
      return dynamic_cast<const Tracked*>(target);
    }
  }

  T* target_ = nullptr;
};

// Whom a subscription or a tween belongs to. Pass `this`, a reference or a `Ref`.
using Owner = Ref<const Tracked>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.Hash(); }
};
