// The last chance to put into the services what the player has earned but is still on its way.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/base/Global.h"

namespace barricade {

// Raised by each save of all services before any service writes its rows. A listener may credit what is on its way,
// and write rows that no service holds, through the `Utils::Save…` funnel.
inline Event<>& BeforeSave() {
  struct Listeners {
    Event<> event;
  };
  return Global<Listeners>().event;
}

}  // namespace barricade
