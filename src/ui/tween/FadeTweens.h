// The tween components that fade something in or out: alpha, colour and loudness.
//
//   <TweenAlpha from="1" to="0.3" duration="0.6" style="PingPong"/>
#pragma once

#include "ui/tween/ValueTweener.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace barricade {

// The graphic on the object, or else the first below it.
class TweenAlpha : public ValueTweener<float> {
 public:
  static void Describe(Type<TweenAlpha>& type);
  static Ref<TweenAlpha> Begin(SceneObject& go, float duration, float alpha);

  TweenAlpha() : ValueTweener(1) {}
  float value() const override;
  void SetValue(float alpha) override;

  // Keeps the graphic disabled while it is fully transparent.
  bool AutoDisableByAlpha = true;

 private:
  void OnSample(float factor, bool /*isFinished*/) override { SetValue(Lerp(from, to, factor)); }
};

// The canvas group on the object, or else the first below it, or else a new one.
class TweenCanvasGroupAlpha : public ValueTweener<float> {
 public:
  static void Describe(Type<TweenCanvasGroupAlpha>& type);
  static Ref<TweenCanvasGroupAlpha> Begin(SceneObject& go, float duration, float alpha);

  TweenCanvasGroupAlpha() : ValueTweener(1) {}
  float value() const override;
  void SetValue(float alpha) override;

 private:
  void OnSample(float factor, bool /*isFinished*/) override { SetValue(Lerp(from, to, factor)); }
  CanvasGroup& Group() const;
};

// The object's graphic, renderer and light; without any of them, the first graphic below it.
class TweenColor : public ValueTweener<Color> {
 public:
  static void Describe(Type<TweenColor>& type);
  static Ref<TweenColor> Begin(SceneObject& go, float duration, Color color);

  TweenColor() : ValueTweener(colors::White) {}
  Color value() const override;
  void SetValue(Color color) override;

 private:
  void OnSample(float factor, bool /*isFinished*/) override { SetValue(Lerp(from, to, factor)); }
  Ref<Graphic> TintedGraphic() const;
};

// The object's audio source, which is enabled only while it can be heard.
class TweenVolume : public ValueTweener<float> {
 public:
  static void Describe(Type<TweenVolume>& type);
  static Ref<TweenVolume> Begin(SceneObject& go, float duration, float targetVolume);

  TweenVolume() : ValueTweener(1) {}
  float value() const override;
  void SetValue(float volume) override;

 private:
  void OnSample(float factor, bool isFinished) override;
};

}  // namespace barricade
