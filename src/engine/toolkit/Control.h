// The base of the widgets that the player works. Attributes of all:
//
//   interactable="true" pressedTint="#e0e0e0" disabledTint="#b4b4b4" disabledSprite="UI/button_grey"
//
// The tints apply to everything on and below the object; the sprite replaces that of the image on it. A control with
// no image on its own object still catches the pointer over its rectangle.
#pragma once

#include <memory>

#include "engine/toolkit/PointerHandlers.h"
#include "engine/toolkit/Widget.h"

namespace engine {

struct Handlers;
struct Sprite;

class Control : public Widget, public PressHandler {
 public:
  static void Describe(Type<Control>& type);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, enabled, active, and not switched off by a canvas group.
  bool IsUsable() const;
  // What the template bound to its main event.
  virtual const Handlers& BoundHandlers() const = 0;

  void Narrow(WidgetScope& scope) const override;
  bool CatchesPointer(Vec2 point) const override;
  void OnPointerDown(const PointerEvent& /*event*/) override { pressed_ = IsUsable(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { pressed_ = false; }

  Color pressedTint = Color::Hex(0xe0e0e0);
  Color disabledTint = Color::Hex(0xb4b4b4);
  std::shared_ptr<const Sprite> disabledSprite;

 protected:
  void OnEnable() override { ShowSprite(); }
  void OnDisable() override { pressed_ = false; }

 private:
  void ShowSprite();

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
