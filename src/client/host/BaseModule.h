// One of the services that the client starts in order and owns.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace barricade {

class Client;

class BaseModule : public Tracked {
 public:
  explicit BaseModule(Client& client) : client_(client) {}

  // Calls `cb` exactly once, at once or later, when the next module may start.
  virtual void Init(std::function<void()> cb) { cb(); }
  // After every module's `Init` has continued.
  virtual void Ready() {}
  virtual void Destroy() {}

 protected:
  Client& client_;
};

}  // namespace barricade
