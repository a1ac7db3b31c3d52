/*
 * Fits the game area, the bars and the safe area to the screen whenever its size changes, then
 * lets stretched objects follow. OnUpdate notices the change, Resize works out the layout in the
 * canvas's reference units and raises OnFitted last, and each started FullScreen answers by
 * measuring itself against the new areas.
 */
#include "shell/layers/ScreenFit.h"

#include <cmath>
#include "engine/reflect/Type.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Canvas.h"

namespace barricade {

namespace {

// Height over width, so a larger value is a taller shape: 3 by 4 gives 1.33, and 1125 by 2436
// about 2.17.
float Slope(Vec2 shape) { return shape.y / shape.x; }

// Shares what the screen has too much of along an axis between two bars.
void CoverExcess(AnchoredRect& first, AnchoredRect& second, int axis, float excess, bool shown) {
  // Half the excess is rounded up, so the two bars together are never narrower than what they
  // cover.
  for (AnchoredRect* bar : {&first, &second}) {
    bar->Object().SetActive(shown);
    if (shown) bar->SetLength(axis, std::ceil(excess * 0.5f));
  }
}

}  // namespace

REGISTER_COMPONENT(ScreenFit);
REGISTER_COMPONENT(FullScreen);

void ScreenFit::Describe(Type<ScreenFit>& type) {
  type.Field("Canvas", &ScreenFit::Canvas)
      .Field("Tall", &ScreenFit::Tall)
      .Field("Wide", &ScreenFit::Wide)
      .Field("BottomMargin", &ScreenFit::BottomMargin)
      .Field("GameArea", &ScreenFit::GameArea)
      .Field("SafeArea", &ScreenFit::SafeArea)
      .Field("LeftEdge", &ScreenFit::LeftEdge)
      .Field("RightEdge", &ScreenFit::RightEdge)
      .Field("TopEdge", &ScreenFit::TopEdge)
      .Field("BottomEdge", &ScreenFit::BottomEdge);
}

Vec2 ScreenFit::GetMainGameViewSize() { return Screen::Size(); }

bool ScreenFit::Check() const {
  if (!(Canvas && GameArea && LeftEdge && RightEdge && TopEdge && BottomEdge)) return false;
  if (Slope(Tall) < Slope(Wide)) {
    Log::Error("ScreenFit: Tall rate < Wide rate!");
    return false;
  }
  return !std::isnan(Screen::SafeArea().size.x);
}

void ScreenFit::Resize() {
  const Vec2 screen = GetMainGameViewSize();
  if (std::exchange(lastSize, screen) == screen) return;
  Log::Info("ScreenFit: {} x {}", screen.x, screen.y);

  const Vec2 reference = Canvas->referenceResolution;
  // A screen taller than the reference is matched by width, any other by height. For a reference
  // of 1000 x 2000 and a screen of 1000 x 2400, the scale is 1 and the slope 2.4 exceeds the
  // default Tall, so the area is about 2165 high and each bar takes 118 of the remaining 235.
  const bool taller = Slope(screen) > Slope(reference);
  const float scale = taller ? reference.x / screen.x : reference.y / screen.y;
  const Vec2 whole = screen * scale;
  const bool tooTall = taller && Slope(screen) >= Slope(Tall);
  const bool tooWide = !taller && Slope(screen) < Slope(Wide);
  const Vec2 area{tooWide ? reference.y / Slope(Wide) : whole.x, tooTall ? Slope(Tall) * reference.x : whole.y};

  CoverExcess(*LeftEdge, *RightEdge, 0, whole.x - area.x, tooWide);
  CoverExcess(*TopEdge, *BottomEdge, 1, whole.y - area.y, tooTall);
  GameArea->SetSize(area);
  // GameArea must have its new size by now, since its rect limits the safe area.
  if (SafeArea) FitSafeArea(GetSafeAreaRect(scale, GameArea->Area()));
  OnFitted.Raise();
}

Rect ScreenFit::GetSafeAreaRect(float scale, const Rect& gameRect) const {
  Rect pixels = Screen::SafeArea();
  Log::Info("SafeArea: (x:{}, y:{}, width:{}, height:{})", pixels.min.x, pixels.min.y, pixels.size.x, pixels.size.y);
  // The bottom inset is added to the height as the lower edge drops to 0, which keeps the upper
  // edge in place: a start of 34 and height of 2000 become 0 and 2034.
  if (!BottomMargin && pixels.min.y > 0) pixels.size.y += std::exchange(pixels.min.y, 0.0f);

  const Rect safe{(pixels.min - GetMainGameViewSize() * 0.5f) * scale, pixels.size * scale};
  if (!safe.Overlaps(gameRect)) return {};
  const Vec2 min = glm::max(safe.min, gameRect.min);
  return {min, glm::min(safe.Max(), gameRect.Max()) - min};
}

void ScreenFit::OnUpdate() {
  // Resize alone records the size, so while Check fails the difference remains and the fit is
  // tried again on the next update.
  if (lastSize != GetMainGameViewSize() && Check()) Resize();
}

void ScreenFit::FitSafeArea(const Rect& safe) {
  // For a safe area of 900 x 2000 and a reference of 1000 x 2000 the shares are 0.9 and 1. The
  // scale is then 0.9 and the size about 1000 x 2222, which still covers 900 x 2000 but gives the
  // content at least the reference size on both axes.
  const Vec2 share = safe.size / Canvas->referenceResolution;
  const float scale = std::min({share.x, share.y, 1.0f});
  SafeArea->SetAnchoredPosition(safe.Center());
  SafeArea->Object().SetLocalScale(Vec3(scale));
  SafeArea->SetSize(scale > 0 ? safe.size / scale : Vec2(0));
}

void FullScreen::Describe(Type<FullScreen>& type) {
  type.Requires<AnchoredRect>()
      .Field("ExtendToTop", &FullScreen::ExtendToTop)
      .Field("ExtendToBottom", &FullScreen::ExtendToBottom)
      .Field("ExtendToLeft", &FullScreen::ExtendToLeft)
      .Field("ExtendToRight", &FullScreen::ExtendToRight);
}

void FullScreen::OnStart() {
  Stretch();
  if (const Ref<ScreenFit> fit = ScreenFit::Ins()) fit->OnFitted.Subscribe(this, &FullScreen::Stretch);
}

void FullScreen::Stretch() {
  const Ref<ScreenFit> fit = ScreenFit::Ins();
  const Vec2 ownScale = Object().WorldScale();
  if (!fit || !Object().Parent() || ownScale.x == 0 || ownScale.y == 0) return;
  const Rect target = Target(*fit);
  const SceneObject& area = fit->GameArea->Object();
  // Converts from the game area's units to the object's own: at half the area's world scale, the
  // object needs twice the size.
  Object().Get<AnchoredRect>()->SetSize(target.size * Vec2(area.WorldScale()) / ownScale);
  Object().SetPosition(area.TransformPoint(Vec3(target.Center(), 0)));
}

Rect FullScreen::Target(const ScreenFit& fit) const {
  Rect whole = fit.GameArea->Area();
  if (!fit.SafeArea) return whole;
  const Vec2 centre = fit.SafeArea->AnchoredPosition();
  // The size set by FitSafeArea is before scaling, so the local scale is multiplied back in to get
  // the extent in the game area.
  const Vec2 half = fit.SafeArea->Size() * Vec2(fit.SafeArea->Object().LocalScale()) * 0.5f;
  const Vec2 min{ExtendToLeft ? whole.min.x : centre.x - half.x, ExtendToBottom ? whole.min.y : centre.y - half.y};
  const Vec2 max{ExtendToRight ? whole.Max().x : centre.x + half.x, ExtendToTop ? whole.Max().y : centre.y + half.y};
  return {min, max - min};
}

}  // namespace barricade
