// Repeats a handler while a button is held; the single click stays the button's own.
//
//   <UpgradeLongPress onPress="TeamPlaceItem.UpgradeClick" timeThreshold="0.4"/>
#pragma once

#include "core/Prelude.h"
#include "engine/reflect/Handlers.h"
#include "engine/toolkit/PointerHandlers.h"

namespace barricade {

class UpgradeLongPress : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Type<UpgradeLongPress>& type);

  void OnPointerDown(const PointerEvent& /*event*/) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent& /*event*/) override { SetPressed(false); }
  void OnPointerEnter(const PointerEvent& /*event*/) override {}
  void OnPointerExit(const PointerEvent& /*event*/) override { SetPressed(false); }

  BoundEvent<> onPress;

 private:
  void OnDisable() override { SetPressed(false); }
  void OnUpdate() override;
  void SetPressed(bool pressed);

  float timeThreshold = 1;
  float callOnceTime = 0.1f;
  bool _isPress = false;
  float _timer = 0;
};

}  // namespace barricade
