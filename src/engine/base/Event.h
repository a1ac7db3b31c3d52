// A list of listeners, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Subscribe(Owner owner, Listener listener) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    entries_.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(listener)}));
  }

  template <class T, class Class, class... Params>
  void Subscribe(T* owner, void (Class::*method)(Params...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Ends every subscription of this owner.
  void Unsubscribe(const Owner& owner) {
    for (const auto& entry : entries_) {
      if (entry->owner == owner) entry->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& entry : entries_) entry->owner = nullptr;
    entries_.clear();
  }

  bool HasListeners() const {
    for (const auto& entry : entries_) {
      if (entry->owner) return true;
    }
    return false;
  }

  // Calls the listeners in the order they came. One added meanwhile waits for the next time, one removed meanwhile
  // is skipped, and one that throws is logged without stopping the others.
  void Raise(Args... args) const {
    for (const auto& entry : std::vector(entries_)) {
      if (entry->owner && entry->listener) Guarded([&] { entry->listener(args...); });
    }
  }

 private:
  struct Entry {
    Owner owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
