// A row of progress that no service holds, such as the wait that a view counts down: what is set waits for the next
// save of all services, which writes it beside every other row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Event.h"

namespace barricade {

// Keep one as a `Global`, so that it lives as long as the engine, whichever view sets it.
template <class T>
class PendingRow : public Tracked {
 public:
  PendingRow(std::string key, T fallback);

  // What was set last, or else what is saved, or else the fallback.
  T Get() const;
  // Written by the next save, as a service's state is: a change that must survive a kill asks for one.
  void Set(T value) { value_ = value; }

 private:
  std::string key_;
  T fallback_;
  std::optional<T> value_;
};

extern template class PendingRow<int64_t>;
extern template class PendingRow<float>;

}  // namespace barricade
