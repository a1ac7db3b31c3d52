// Small components by which a template stops the clock, fades in or starts its tweens.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace barricade {

// Sets the time scale when it starts and when it is destroyed: by default the game stands still while it lives.
class TimeScaleControl : public Component {
 public:
  static void Describe(Type<TimeScaleControl>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;

  bool start = true;
  bool destroy = true;
  float startScale = 0;
  float destroyScale = 1;
};

// On a view's root: fades in from black when the view opens, and when a page that covered it closes.
class UIFadeIn : public UIBehaviour {
 public:
  static void Describe(Type<UIFadeIn>& type);

  void OnUIShow(const Arguments& args) override;
  void OnUIResume(bool fromCover) override;

 private:
  bool onlyOnResume = false;
};

// On a view's root: plays all the tween components beside it from their beginning when the view opens.
class TweenOnUIShow : public UIBehaviour {
 public:
  static void Describe(Type<TweenOnUIShow>& type);

  void OnUIShow(const Arguments& args) override;
};

// Plays the first tween component beside it from its beginning whenever it is enabled.
class TweenOnEnable : public Component {
 private:
  void OnEnable() override;
};

}  // namespace barricade
