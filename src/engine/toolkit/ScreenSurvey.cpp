/*
 * Reports the controls and texts on the screen, judged from a fresh placement of all widgets. To
 * find where a control can be pressed, it tries pixels with the same topmost test and nearest
 * handler search that the pointer uses. Layouts are flushed before the placement, since the
 * rectangles would otherwise be out of date.
 */
#include "engine/toolkit/ScreenSurvey.h"

#include "engine/reflect/Handlers.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/WidgetTree.h"

namespace engine {
namespace {

// Where a control is tried, as parts of its unmasked width and height: the middle first.
constexpr std::array Probes{0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

std::optional<Vec2> FindReachablePixel(const PlacedWidget& placed, std::span<const PlacedWidget> all) {
  const Rect shown = Intersection(placed.mapping.Bounds(placed.widget->Frame().Area()), placed.scope.clip);
  // Less than a pixel is left after masking, so there is nothing to aim at.
  if (shown.size.x < 1 || shown.size.y < 1) return std::nullopt;
  for (const float x : Probes) {
    for (const float y : Probes) {
      // For a shown part at (100, 50) of size (200, 40), the first try is (200, 70). Up to 25
      // points are tried, so a control covered in the middle can still be found near its edge.
      const Vec2 pixel = shown.min + shown.size * Vec2(x, y);
      const Ref<SceneObject> hit = TopmostAt(all, pixel);
      const bool clicked = dynamic_cast<ClickHandler*>(placed.widget) != nullptr;
      // The hit may be a child of the control, so what counts is which object would receive the
      // event.
      const auto receiver = clicked ? NearestWith<ClickHandler>(hit) : NearestWith<PressHandler>(hit);
      if (receiver == &placed.widget->Object()) return pixel;
    }
  }
  return std::nullopt;
}

bool IsVisible(const Text& text, const PlacedWidget& placed) {
  return !text.GetText().empty() && text.VisibleCharacters() != 0 && text.Alpha() * placed.scope.tint.a > 0 &&
         placed.mapping.Determinant() != 0 && placed.mapping.Bounds(text.Frame().Area()).Overlaps(placed.scope.clip);
}

}  // namespace

std::vector<SurveyedControl> SurveyControls() {
  Layout::Flush();
  const std::vector<PlacedWidget> all = PlaceAllWidgets();
  std::vector<SurveyedControl> controls;
  for (const PlacedWidget& placed : all) {
    auto* control = dynamic_cast<Control*>(placed.widget);
    if (!control) continue;
    SurveyedControl& entry = controls.emplace_back(SurveyedControl{control});
    for (const Handler& handler : control->BoundHandlers().list) entry.handlers.push_back(handler.name);
    entry.screenRect = placed.mapping.Bounds(control->Frame().Area());
    // Unusable controls stay in the result, just without a pixel. The full list is passed because
    // any other widget may cover this one.
    if (control->IsUsable()) entry.reachableAt = FindReachablePixel(placed, all);
  }
  return controls;
}

std::vector<Ref<Text>> VisibleTexts() {
  Layout::Flush();
  std::vector<Ref<Text>> texts;
  for (const PlacedWidget& placed : PlaceAllWidgets()) {
    auto* text = dynamic_cast<Text*>(placed.widget);
    if (text && IsVisible(*text, placed)) texts.push_back(text);
  }
  return texts;
}

std::vector<Ref<Text>> ClippedTexts() {
  // This also runs the layouts, so the fit is judged at current sizes.
  std::vector<Ref<Text>> texts = VisibleTexts();
  std::erase_if(texts, [](const Ref<Text>& text) { return !text->IsClipped(); });
  return texts;
}

}  // namespace engine
