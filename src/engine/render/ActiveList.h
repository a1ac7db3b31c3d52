// The components of one kind that are enabled on an active object, oldest first.
#pragma once

#include <vector>

#include "engine/base/Global.h"

namespace engine {

// Members add themselves in `OnEnable` and leave in `OnDisable`, so the pointers are always good.
template <class T>
class ActiveList {
 public:
  static void Add(T* member) { Global<ActiveList>().members_.push_back(member); }
  static void Remove(T* member) { std::erase(Global<ActiveList>().members_, member); }

  static const std::vector<T*>& All() { return Global<ActiveList>().members_; }
  static T* Newest() { return All().empty() ? nullptr : All().back(); }

 private:
  std::vector<T*> members_;
};

}  // namespace engine
