/*
 * Applies tween samples to graphics, canvas groups, materials, lights and audio sources. In each
 * component `value` reads the present state and `SetValue` writes a new one, while `OnSample`
 * blends `from` and `to` and hands the result to `SetValue`. The targets are looked up again on
 * each call instead of being stored, so one that is added or replaced during a tween is picked up
 * at the next sample.
 */
#include "ui/tween/FadeTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/toolkit/Graphic.h"

namespace barricade {
namespace {

// Lights and sounds weaker than this are switched off.
constexpr float Faint = 0.01f;

}  // namespace

REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenCanvasGroupAlpha);
REGISTER_COMPONENT(TweenColor);
REGISTER_COMPONENT(TweenVolume);

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
  type.Base<ValueTweener>().Field("AutoDisableByAlpha", &TweenAlpha::AutoDisableByAlpha);
}

Ref<TweenAlpha> TweenAlpha::Begin(SceneObject& go, float duration, float alpha) {
  return BeginFromCurrent<TweenAlpha>(go, duration, alpha);
}

float TweenAlpha::value() const { return Object().GetInChildren<Graphic>()->Alpha(); }

void TweenAlpha::SetValue(float alpha) {
  const Ref<Graphic> graphic = Object().GetInChildren<Graphic>();
  graphic->SetAlpha(alpha);
  // Works both ways: the graphic comes back as soon as alpha rises above 0. With the option off,
  // its enabled state is not touched.
  if (AutoDisableByAlpha) graphic->SetEnabled(alpha > 0);
}

void TweenCanvasGroupAlpha::Describe(Type<TweenCanvasGroupAlpha>& type) { type.Base<ValueTweener>(); }

Ref<TweenCanvasGroupAlpha> TweenCanvasGroupAlpha::Begin(SceneObject& go, float duration, float alpha) {
  return BeginFromCurrent<TweenCanvasGroupAlpha>(go, duration, alpha);
}

float TweenCanvasGroupAlpha::value() const { return Group().alpha; }

void TweenCanvasGroupAlpha::SetValue(float alpha) { Group().alpha = alpha; }

CanvasGroup& TweenCanvasGroupAlpha::Group() const {
  const Ref<CanvasGroup> group = Object().GetInChildren<CanvasGroup>();
  // Reached from `value` as well, so merely reading the alpha can add a canvas group to the
  // object.
  return group ? *group : *Object().Add<CanvasGroup>();
}

void TweenColor::Describe(Type<TweenColor>& type) { type.Base<ValueTweener>(); }

Ref<TweenColor> TweenColor::Begin(SceneObject& go, float duration, Color color) {
  return BeginFromCurrent<TweenColor>(go, duration, color);
}

// `SetValue` may colour several targets, but only one can be read: the graphic comes before the
// light, and the light before the renderer. With none of them the answer is black.
Color TweenColor::value() const {
  if (const Ref<Graphic> graphic = TintedGraphic()) return graphic->GetColor();
  if (const Ref<Light> light = Object().Get<Light>()) return light->color;
  const Ref<Renderer> renderer = Object().Get<Renderer>();
  return renderer ? renderer->OwnMaterial().MainColor() : colors::Black;
}

void TweenColor::SetValue(Color color) {
  if (const Ref<Graphic> graphic = TintedGraphic()) graphic->SetColor(color);
  if (const Ref<Renderer> renderer = Object().Get<Renderer>()) renderer->OwnMaterial().SetMainColor(color);
  if (const Ref<Light> light = Object().Get<Light>()) {
    light->color = color;
    // Judged by the sum of the channels, without alpha: 0.004 in each gives 0.012 and keeps the
    // light on, while black switches it off.
    light->SetEnabled(color.r + color.g + color.b > Faint);
  }
}

Ref<Graphic> TweenColor::TintedGraphic() const {
  const bool hasOtherTarget = Object().Get<Renderer>() || Object().Get<Light>();
  // A renderer or light on the object limits the search to the object itself. Otherwise tinting a
  // light would also recolour some graphic further down.
  return hasOtherTarget ? Object().Get<Graphic>() : Object().GetInChildren<Graphic>();
}

void TweenVolume::Describe(Type<TweenVolume>& type) { type.Base<ValueTweener>(); }

Ref<TweenVolume> TweenVolume::Begin(SceneObject& go, float duration, float targetVolume) {
  return BeginFromCurrent<TweenVolume>(go, duration, targetVolume);
}

float TweenVolume::value() const {
  const Ref<AudioSource> source = Object().Get<AudioSource>();
  return source ? source->Volume() : 0;
}

void TweenVolume::SetValue(float volume) {
  if (const Ref<AudioSource> source = Object().Get<AudioSource>()) return source->SetVolume(volume);
  Log::Error("TweenVolume needs an AudioSource to work with");
  // With no source to drive, the tween switches itself off.
  SetEnabled(false);
}

void TweenVolume::OnSample(float factor, bool /*isFinished*/) {
  SetValue(OpenBlend(from, to, factor));
  // Done here and not in `SetValue`, so setting the volume directly leaves the enabled state
  // alone. It goes by the volume the source reports after the change: at 0.005 it is disabled, and
  // above 0.01 it is enabled again.
  if (const Ref<AudioSource> source = Object().Get<AudioSource>()) source->SetEnabled(source->Volume() > Faint);
}

}  // namespace barricade
