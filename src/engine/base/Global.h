// Process-wide values that live and die with the engine.
#pragma once

#include <memory>

namespace engine {

namespace detail {
int NextGlobalSlot();
void* GlobalAt(int slot, std::shared_ptr<void> (*make)());
}  // namespace detail

// The running engine's one `T`, default-constructed on first use. When the engine ends, the scene objects go first,
// then these values, the youngest first. Main thread only.
template <class T>
T& Global() {
  static const int slot = detail::NextGlobalSlot();
  return *static_cast<T*>(detail::GlobalAt(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace engine
