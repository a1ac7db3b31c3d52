// The last chance to put into the services what the player has earned but is still on its way.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/base/Global.h"

namespace barricade {

// Raised by `Services::SaveServices` before it stores anything.
inline Event<>& BeforeSave() {
  struct Listeners {
    Event<> event;
  };
  return Global<Listeners>().event;
}

}  // namespace barricade
