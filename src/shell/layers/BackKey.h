// What the back key does: it presses the way out of the top view, and asks to quit only when nothing is open.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/PointerHandlers.h"

namespace barricade {

// One sits on the UI root. A way out is a control with a `FocusCancelItem` or a `MenuBackBtn` that a tap could reach,
// so the key is held back by whatever holds back the pointer: a guide step, the wait tip, a sheet of the host.
class BackKey : public Component {
 private:
  void OnUpdate() override;
  void Press();
  void Release();
  bool HostIsInFront() const;

  // Both are settled as the key goes down, since focus navigation may close a view as it comes up.
  Ref<SceneObject> wayOut_;
  bool goesToHost_ = false;
};

// Closes the view it is part of when clicked.
class MenuBackBtn : public Component, public ClickHandler {
 public:
  static void Describe(Type<MenuBackBtn>& type);

  void OnPointerClick(const PointerEvent& event) override;

  bool respondToEscapeKey = true;
};

}  // namespace barricade
