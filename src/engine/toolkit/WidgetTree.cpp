/*
 * Walks the object tree of each root canvas and flattens it into a list whose last entry is on
 * top. The scope is passed by value, so what a widget narrows reaches its descendants but not its
 * siblings. Sorting then reorders the list by layer and order, and TopmostAt searches it from the
 * end.
 */
#include "engine/toolkit/WidgetTree.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/Canvas.h"

namespace engine {
namespace {

void Collect(const SceneObject& object, WidgetScope scope, const Mat4& worldToScreen, std::vector<PlacedWidget>& out) {
  const size_t first = out.size();
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget) continue;
    if (widget->IsActiveAndEnabled()) {
      out.push_back({widget});
    } else if (dynamic_cast<Canvas*>(widget)) {
      // A disabled canvas hides its object and all below it, including widgets of this object that
      // were already added.
      return out.resize(first);
    }
  }
  // Taken only after the last push_back above, which may move the storage, and not used once the
  // children add theirs.
  const std::span own = std::span(out).subspan(first);
  // All widgets of the object narrow the scope before any receives it, so a mask also clips a
  // graphic that stands before it among the components.
  for (const PlacedWidget& placed : own) placed.widget->Narrow(scope);
  for (PlacedWidget& placed : own) placed = {placed.widget, scope, ScreenMapping::Of(object, worldToScreen)};
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) Collect(*child, scope, worldToScreen, out);
  }
}

void Collect(const Canvas& root, std::vector<PlacedWidget>& out) {
  Collect(root.Object(), {.clip = {{0, 0}, Screen::Size()}}, root.WorldToScreen(), out);
}

void Sort(std::span<PlacedWidget> widgets) {
  const auto key = [](const PlacedWidget& p) { return std::pair(p.scope.sortingLayer, p.scope.sortingOrder); };
  // The sort must be stable: widgets with equal keys keep tree order, in which children lie over
  // their parent.
  if (!std::ranges::is_sorted(widgets, {}, key)) std::ranges::stable_sort(widgets, {}, key);
}

// A canvas without a camera comes last and so lies over the others.
float CameraDepth(const Canvas* root) { return root->camera ? root->camera->depth : std::numeric_limits<float>::max(); }

}  // namespace

bool PlacedWidget::Catches(Vec2 pixel) const {
  if (!scope.blocksRaycasts || !scope.clip.Contains(pixel)) return false;
  const std::optional<Vec2> local = mapping.ToLocal(pixel);
  // The rectangle is tested first, as CatchesPointer expects only points within it.
  return local && widget->Frame().Area().Contains(*local) && widget->CatchesPointer(*local);
}

std::vector<PlacedWidget> PlaceWidgets(const Canvas& root) {
  std::vector<PlacedWidget> widgets;
  Collect(root, widgets);
  Sort(widgets);
  return widgets;
}

std::vector<PlacedWidget> PlaceAllWidgets() {
  std::vector<Canvas*> roots = Canvas::Roots();
  std::ranges::stable_sort(roots, {}, CameraDepth);
  std::vector<PlacedWidget> widgets;
  // Roots that share a camera are sorted among each other.
  for (auto root = roots.begin(); root != roots.end();) {
    const size_t first = widgets.size();
    const float depth = CameraDepth(*root);
    for (; root != roots.end() && CameraDepth(*root) == depth; ++root) Collect(**root, widgets);
    // Only this depth's part is sorted, so a high sorting layer cannot lift a widget over a canvas
    // of greater depth.
    Sort(std::span(widgets).subspan(first));
  }
  return widgets;
}

Ref<SceneObject> TopmostAt(std::span<const PlacedWidget> widgets, Vec2 pixel) {
  const auto hit = std::find_if(widgets.rbegin(), widgets.rend(), [pixel](const auto& w) { return w.Catches(pixel); });
  return hit == widgets.rend() ? nullptr : &hit->widget->Object();
}

}  // namespace engine
