// Turns the keys of a keyboard, a TV remote or a game pad into navigation events, once a frame.
#pragma once

#include "core/util/Singleton.h"

namespace barricade {

// Directions act when the key is let go, and never repeat.
class FocusInputListener : public Singleton<FocusInputListener> {
 public:
  // Seconds within which a second confirm release is dropped.
  static constexpr float PointerDownDelay = 0.3f;

  static bool IsLeftArrow();
  static bool IsRightArrow();
  static bool IsUpArrow();
  static bool IsDownArrow();
  static bool IsPointerDown();
  static bool IsPointerUp();
  static bool IsBackDown();
  static bool IsBackUp();
  static bool IsMenuUp();
  static bool IsHomeUp();

  Event<> OnLeft;
  Event<> OnRight;
  Event<> OnUp;
  Event<> OnDown;
  Event<> OnPointerDown;
  Event<> OnPointerUp;
  // In place of `OnPointerUp`, for a release that came too soon after the last.
  Event<> OnPointerDropped;
  Event<> OnBackDown;
  Event<> OnBackUp;
  Event<> OnMenu;
  Event<> OnHome;

 private:
  void OnUpdate() override;
  void ReleasePointer();

  float delayTime = 0;
};

}  // namespace barricade
