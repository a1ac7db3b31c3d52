// A value along a bar, from left to right. With the attributes of Control.h:
//
//   <Slider fill="#Fill" handle="#Knob" minValue="0" maxValue="1" value="0.5" wholeNumbers="false"
//           onValueChanged="Settings.SetVolume"/>
//
// `fill` is a filled image, or else a stretched rectangle whose right anchor follows the value. `handle` is anchored
// at the value within its parent. For a mere progress bar, write interactable="false" disabledTint="white".
#pragma once

#include "engine/reflect/Handlers.h"
#include "engine/toolkit/Control.h"

namespace engine {

class Slider : public Control, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // From 0 to 1.
  float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float min, float max);

  const Handlers& BoundHandlers() const override { return onValueChanged.handlers; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Ref<AnchoredRect> fill;
  Ref<AnchoredRect> handle;
  bool wholeNumbers = false;
  BoundEvent<float> onValueChanged;

 protected:
  void OnCreate() override { SetValueWithoutNotify(value_); }

 private:
  void ShowValue();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
};

}  // namespace engine
