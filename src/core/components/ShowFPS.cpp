#include "core/components/ShowFPS.h"

#include "engine/reflect/Type.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/Text.h"

namespace barricade {
namespace {

constexpr float ReferenceHeight = 640;
constexpr float SmoothRate = 30;
constexpr int TopmostOrder = 32767;

}  // namespace

void ShowFPS::Describe(Type<ShowFPS>& type) {
  type.Field("fontSize", &ShowFPS::fontSize).Field("updateInterval", &ShowFPS::updateInterval);
}

void ShowFPS::OnEnable() {
  lastInterval = Time::RealNow();
  frames = 0;
  overlay_ = SceneObject::Create("ShowFPS");
  overlay_->layer = layers::UI;
  overlay_->KeepAcrossScenes();
  overlay_->GetOrAdd<AnchoredRect>();
  overlay_->Add<Canvas>()->sortingOrder = TopmostOrder;
  label_ = AnchoredRect::Create("Label", overlay_, Anchor::BottomLeft)->Object().Add<Text>();
  label_->SetAlignment(Alignment::TopLeft);
  label_->SetWrap(false);
}

void ShowFPS::OnDisable() {
  if (overlay_) overlay_->Destroy();
}

void ShowFPS::OnUpdate() {
  ++frames;
  if (const double elapsed = Time::RealNow() - lastInterval; elapsed > updateInterval) {
    fps = static_cast<float>(std::exchange(frames, 0) / elapsed);
    lastInterval = Time::RealNow();
  }
  Draw();
}

// The overlay is laid out in pixels.
void ShowFPS::Draw() {
  const float scale = Screen::Size().y / ReferenceHeight;
  const Vec2 size = Vec2(100, 20) * scale;
  overlay_->Get<Canvas>()->referenceResolution = Screen::Size();
  const Ref<AnchoredRect> rect = label_->Object().Get<AnchoredRect>();
  rect->SetSize(size);
  rect->SetAnchoredPosition({100 * scale, 100 - size.y});
  label_->SetFontSize(std::trunc(static_cast<float>(fontSize) * scale));
  label_->SetColor(fps < SmoothRate ? colors::Red : colors::Green);
  label_->SetText(Format("fps {0:F2}", fps));
}

REGISTER_COMPONENT(ShowFPS);

}  // namespace barricade
