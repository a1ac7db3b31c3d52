// Turns the back key into the host's "quit", which asks the player first.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class NativeBackPress : public Component {
 private:
  void OnUpdate() override;
};

}  // namespace barricade
