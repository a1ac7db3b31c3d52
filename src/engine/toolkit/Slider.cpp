/*
 * Converts a pointer position into a number within a range and shows it by moving anchors or
 * filling an image. A press or drag ends in SetValue, which goes through SetValueWithoutNotify to
 * limit, store and show the number, and then raises the event. Creation takes the silent path.
 */
#include "engine/toolkit/Slider.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>()
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged);
}
REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after rounding and limiting, so dragging on beyond either end raises nothing more.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  if (wholeNumbers) value = std::round(value);
  value_ = value > minValue_ ? std::min(value, maxValue_) : minValue_;
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  minValue_ = min;
  maxValue_ = max;
  // With 8 stored, a new range of 0 to 5 gives 5 and an event. A value that still fits is only
  // shown afresh.
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  // The handle's anchors are fractions of its parent, so the pointer is measured along that
  // parent.
  const Ref<AnchoredRect> rail = handle ? handle->Object().Parent()->Get<AnchoredRect>() : nullptr;
  const AnchoredRect& track = rail ? *rail : Frame();
  const float along = InverseLerp(track.Area().min.x, track.Area().Max().x, track.ScreenToLocal(event.position).x);
  SetValue(Lerp(minValue_, maxValue_, along));
}

void Slider::ShowValue() {
  const float along = NormalizedValue();
  if (handle) handle->SetAnchors({along, handle->AnchorMin().y}, {along, handle->AnchorMax().y});
  if (!fill) return;
  if (const Ref<Image> image = fill->Object().Get<Image>(); image && image->IsFilled()) {
    image->SetFillAmount(along);
  } else {
    fill->SetAnchors(fill->AnchorMin(), {along, fill->AnchorMax().y});
  }
}

}  // namespace engine
