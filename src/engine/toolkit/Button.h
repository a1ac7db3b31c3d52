// <Button onClick="TeamDialog.Close"/>, with the attributes of Control.h.
#pragma once

#include "engine/reflect/Handlers.h"
#include "engine/toolkit/Control.h"

namespace engine {

class Button : public Control, public ClickHandler {
 public:
  static void Describe(Type<Button>& type);

  const Handlers& BoundHandlers() const override { return onClick.handlers; }
  void OnPointerClick(const PointerEvent& event) override;

  BoundEvent<> onClick;
};

}  // namespace engine
