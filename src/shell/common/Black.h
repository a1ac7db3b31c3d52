// The black cover that the whole screen fades through, in scaled time. A new fade drops the rest of the last.
#pragma once

#include <functional>

#include "core/util/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace barricade {

class Black : public Singleton<Black> {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<Black>& type);
  // From black to the picture.
  static void FadeIn(float duration, Action onFadeIn = {});
  // To black and back, each in half the time.
  static void FadeOutIn(float duration, Action onFadeOut, Action onFadeIn = {});

 private:
  void OnCreate() override;
  void Begin(float alpha);
  void EndByClearing(float duration, Action onClear);

  Ref<CanvasGroup> canvasGroup;
  Sequence _seq;
};

}  // namespace barricade
