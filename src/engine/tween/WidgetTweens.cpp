/*
 * Builds widget tweens from getters and setters, or from a share that runs from 0 to 1, and leaves
 * timing and callbacks to the general calls. The tweens made with Property read their start value
 * when they begin to move, not when they are created.
 */
#include "engine/tween/WidgetTweens.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace engine::tween {

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  const auto set = [](CanvasGroup& faded, float value) { faded.alpha = value; };
  return Property(group, &CanvasGroup::alpha, set, alpha, duration);
}

Tween Tint(Ref<Graphic> graphic, Color to, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Fill(Ref<Image> image, float amount, float duration) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Resize(Ref<AnchoredRect> rect, Vec2 to, float duration) {
  return Property(rect, &AnchoredRect::SizeDelta, &AnchoredRect::SetSizeDelta, to, duration);
}

Tween Count(Ref<Text> label, int from, int to, float duration, std::function<std::string(int)> format) {
  return Value(label, 0.0f, 1.0f, duration, [=](float share) {
    // Interpolates in double, as a float cannot hold every whole number above 16777216. From 10 to
    // 20, a share of 0.26 gives 12.6 and shows 13.
    const int shown = RoundToInt(std::lerp<double, double, double>(from, to, share));
    label->SetText(format ? format(shown) : std::to_string(shown));
  });
}

Tween Reveal(Ref<Text> label, float duration) {
  label->SetVisibleCharacters(0);
  const auto show = [label](float share) { label->SetVisibleCharacters(RoundToInt(share * label->CharacterCount())); };
  // Takes the tween's only onEnd: a caller who sets another replaces this one, and with it the
  // return to AllCharacters.
  return Value(label, 0.0f, 1.0f, duration, show).OnEnd([label] { label->SetVisibleCharacters(Text::AllCharacters); });
}

}  // namespace engine::tween
