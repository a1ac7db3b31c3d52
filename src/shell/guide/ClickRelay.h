// Hears the clicks that a remote's keys make on its object. Unlike a button it lets the pointer through.
#pragma once

#include "core/Prelude.h"
#include "engine/reflect/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/PointerHandlers.h"

namespace barricade {

class ClickRelay : public Component, public ClickHandler {
 public:
  static void Describe(Type<ClickRelay>& type);

  void OnPointerClick(const PointerEvent& /*event*/) override { onClick.Raise(); }

 private:
  BoundEvent<> onClick;
};

}  // namespace barricade
