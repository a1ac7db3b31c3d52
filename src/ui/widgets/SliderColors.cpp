/*
 * Follows the slider on the same object and recolours the target image at each change of its
 * value.
 */
#include "ui/widgets/SliderColors.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Slider.h"

namespace barricade {

REGISTER_COMPONENT(SliderColors);

void SliderColors::Describe(Type<SliderColors>& type) {
  type.Field("target", &SliderColors::target).Field("colors", &SliderColors::colors);
}

void SliderColors::OnStart() {
  const Ref<Slider> slider = Object().Get<Slider>();
  if (!slider) return Log::Error("Slider null");
  if (!target) target = Object().GetInChildren<Image>();
  slider->onValueChanged.Subscribe(this, &SliderColors::Apply);
  // No change has been reported yet, so the starting value is applied by hand.
  Apply(slider->Value());
}

void SliderColors::Apply(float value) {
  if (colors.empty()) return;
  const int last = static_cast<int>(colors.size()) - 1;
  // With three colours, 0.75 gives place 1.5: halfway from the second to the third.
  const float place = last * value;
  const int index = FloorToInt(place);
  if (index < 0 || index > last) return target->SetColor(colors.front());
  // At value 1 the index is already the last, so the next one is held there.
  target->SetColor(Lerp(colors[index], colors[std::min(index + 1, last)], place - index));
}

}  // namespace barricade
