// Keeps the UI within two aspect ratios and inside the safe area, with bars over the rest of the screen.
#pragma once

#include "core/util/Singleton.h"

namespace engine {
class AnchoredRect;
class Canvas;
}  // namespace engine

namespace barricade {

class ScreenFit : public Singleton<ScreenFit> {
 public:
  static void Describe(Type<ScreenFit>& type);
  static Vec2 GetMainGameViewSize();

  // Whether it is ready to fit.
  bool Check() const;
  // Does nothing unless the screen's size has changed.
  void Resize();
  // The device's safe area within `gameRect`, in units of `scale` per pixel from the screen's centre.
  Rect GetSafeAreaRect(float scale, const Rect& gameRect) const;

  Ref<engine::Canvas> Canvas;
  // The tallest and the widest shape of the game area.
  Vec2 Tall{1125, 2436};
  Vec2 Wide{3, 4};
  // False lets the safe area reach the bottom of the screen.
  bool BottomMargin = true;
  Ref<AnchoredRect> GameArea;
  // Optional. It is scaled down where it would be smaller than the reference resolution.
  Ref<AnchoredRect> SafeArea;
  Ref<AnchoredRect> LeftEdge, RightEdge, TopEdge, BottomEdge;

  Event<> OnFitted;

 private:
  void OnUpdate() override;
  void FitSafeArea(const Rect& safe);

  Vec2 lastSize{0, 0};
};

// Stretches its object, whose pivot is its centre, over the game area. A side that is off stops at the safe area.
class FullScreen : public Component {
 public:
  static void Describe(Type<FullScreen>& type);

  bool ExtendToTop = true;
  bool ExtendToBottom = true;
  bool ExtendToLeft = true;
  bool ExtendToRight = true;

 private:
  void OnEnable() override { Stretch(); }
  void OnStart() override;
  void Stretch();
  Rect Target(const ScreenFit& fit) const;
};

}  // namespace barricade
