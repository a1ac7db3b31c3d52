// Tweens of widgets. Each belongs to the widget that it changes.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class AnchoredRect;
class CanvasGroup;
class Graphic;
class Image;
class Text;

namespace tween {

Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color to, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);
// Changes the size delta.
Tween Resize(Ref<AnchoredRect> rect, Vec2 to, float duration);
// Shows the whole numbers between the two, through `format` if there is one.
Tween Count(Ref<Text> label, int from, int to, float duration, std::function<std::string(int)> format = {});
// Hides the label's text at once, then shows it character by character; all of it once the tween ends or is killed.
Tween Reveal(Ref<Text> label, float duration);

}  // namespace tween

}  // namespace engine
