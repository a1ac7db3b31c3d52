// The widgets on the screen as a flat list, from the bottom up: what drawing and pointing both start from.
#pragma once

#include <span>
#include <vector>

#include "engine/toolkit/ScreenMapping.h"
#include "engine/toolkit/Widget.h"

namespace engine {

class Canvas;

// Good only until the scene changes.
struct PlacedWidget {
  Widget* widget;
  WidgetScope scope;
  ScreenMapping mapping;

  bool Catches(Vec2 pixel) const;
};

// The enabled widgets of one root canvas, and of all of them.
std::vector<PlacedWidget> PlaceWidgets(const Canvas& root);
std::vector<PlacedWidget> PlaceAllWidgets();

// The object of the topmost widget that catches the pointer there.
Ref<SceneObject> TopmostAt(std::span<const PlacedWidget> widgets, Vec2 pixel);

// The enabled components of `object` that are an `H`.
template <class H>
std::vector<Ref<H>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<H>> handlers;
  for (const auto& component : object.Components()) {
    H* handler = dynamic_cast<H*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

// The nearest object from `object` upwards that has an enabled handler of any of these kinds.
template <class... H>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && (HandlersOn<H>(*object).empty() && ...)) object = object->Parent();
  return object;
}

}  // namespace engine
