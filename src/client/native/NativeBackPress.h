// Turns the back key into the host's "quit", which asks the player first. Exactly one belongs on the UI root.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// A press that ends the typing in a field, or that focus navigation uses to close a dialog, is left to them.
class NativeBackPress : public Component {
 private:
  void OnLateUpdate() override;

  // As things stood before the key went down: by its release, whoever used it has already gone.
  bool claimed_ = false;
};

}  // namespace barricade
