// What the registry expects of a game service.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"

namespace barricade {

class IOnlyLoadService : public Tracked {
 public:
  // Reads tables and saved state, and may use the services before it. It stores nothing and starts nothing, because a
  // later service may still fail to load.
  virtual void Load() = 0;
  // Runs once all services have loaded: stores what a new day changed, starts countdowns and subscribes.
  virtual void Start() {}
};

class IService : public IOnlyLoadService {
 public:
  // Writes the rows of the service through the `Utils::Save…` funnel and changes nothing: others may read the same
  // state after it, and a save may come at any moment.
  virtual void Save() const = 0;
};

}  // namespace barricade
