// Components that make an element answer the pointer by growing, moving or turning, or by switching another object.
#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/PointerHandlers.h"

namespace barricade {

class UITweener;

// Tweens a target between its rest, hover and pressed poses. Hidden while pressed, it comes back at rest.
class ButtonFeedback : public Component, public HoverHandler, public PressHandler {
 public:
  static void Describe(Type<ButtonFeedback>& type);

  void OnPointerEnter(const PointerEvent& /*event*/) override { MoveTo(hover, duration); }
  void OnPointerExit(const PointerEvent& /*event*/) override { MoveTo(std::nullopt, duration); }
  void OnPointerDown(const PointerEvent& /*event*/) override { MoveTo(pressed, duration); }
  void OnPointerUp(const PointerEvent& /*event*/) override { MoveTo(std::nullopt, duration); }

  // By default the own object.
  Ref<SceneObject> tweenTarget;
  Vec3 hover;
  Vec3 pressed;
  float duration;

 protected:
  ButtonFeedback(Vec3 hover, Vec3 pressed, float duration) : hover(hover), pressed(pressed), duration(duration) {}

  virtual void RememberRest() = 0;
  // No pose is the rest pose.
  virtual Ref<UITweener> BeginTween(std::optional<Vec3> pose, float seconds) = 0;

 private:
  void OnStart() override;
  void OnDisable() override;
  void MoveTo(std::optional<Vec3> pose, float seconds);

  bool mStarted = false;
  bool hasMoved_ = false;
};

// `hover` and `pressed` are scales in themselves, not factors of the rest scale.
class UIButtonScale : public ButtonFeedback {
 public:
  static void Describe(Type<UIButtonScale>& type);
  UIButtonScale() : ButtonFeedback(Vec3(1), Vec3(0.95f), 0.1f) {}

  // Rests at 1, whatever the scale at the start.
  bool originOne = false;

 private:
  void RememberRest() override { mScale = originOne ? Vec3(1) : tweenTarget->LocalScale(); }
  Ref<UITweener> BeginTween(std::optional<Vec3> pose, float seconds) override;

  Vec3 mScale{1};
};

// `hover` and `pressed` are offsets from the rest position.
class UIButtonOffset : public ButtonFeedback {
 public:
  static void Describe(Type<UIButtonOffset>& type);
  UIButtonOffset() : ButtonFeedback(Vec3(0), {2, -2, 0}, 0.2f) {}

 private:
  void RememberRest() override;
  Ref<UITweener> BeginTween(std::optional<Vec3> pose, float seconds) override;

  Vec3 mPos{0};
};

// `hover` and `pressed` are Euler angles on top of the rest rotation.
class UIButtonRotation : public ButtonFeedback {
 public:
  static void Describe(Type<UIButtonRotation>& type);
  UIButtonRotation() : ButtonFeedback(Vec3(0), Vec3(0), 0.2f) {}

 private:
  void RememberRest() override { mRot = tweenTarget->LocalRotation(); }
  Ref<UITweener> BeginTween(std::optional<Vec3> pose, float seconds) override;

  Quat mRot = NoRotation;
};

class UIButtonActivate : public Component, public ClickHandler {
 public:
  static void Describe(Type<UIButtonActivate>& type);

  void OnPointerClick(const PointerEvent& event) override;

  Ref<SceneObject> target;
  bool state = true;
};

}  // namespace barricade
