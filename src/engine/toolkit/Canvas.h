// The top of a tree of widgets, or a branch of one that is sorted on its own. Widgets outside a canvas are not drawn.
//
//   <Canvas camera="#UICamera" referenceResolution="1080 1920" planeDistance="10" sortingLayer="0" sortingOrder="0"/>
//   <Canvas overrideSorting="true" sortingOrder="40"/>     (below another)
//
// A root canvas places, sizes and scales its own object so as to fill the screen, with at least the reference
// resolution in both directions. So clone a view that has a canvas of its own straight under its parent.
#pragma once

#include <vector>

#include "engine/toolkit/Widget.h"

namespace engine {

class Camera;

class Canvas : public Widget {
 public:
  static void Describe(Type<Canvas>& type);
  // The enabled root canvases, oldest first.
  static std::vector<Canvas*> Roots();
  // The outermost canvas on or above `object`, if any.
  static Canvas* RootOf(const SceneObject& object);

  bool IsRoot() const { return RootOf(Object()) == this; }
  // The root's camera. Empty when it draws over all cameras; its world is then the screen in pixels.
  Ref<Camera> ViewCamera() const;
  // Pixels per unit of the layout.
  float ScaleFactor() const;
  // From the world to pixels.
  Mat4 WorldToScreen() const;
  // Where this canvas really sorts: without `overrideSorting`, a nested one goes with the canvas above it.
  int EffectiveLayer() const { return SortingCanvas().sortingLayer; }
  int EffectiveOrder() const { return SortingCanvas().sortingOrder; }

  // Follows the screen and the camera. Roots are fitted every frame.
  void FitToScreen();
  void Narrow(WidgetScope& scope) const override;

  // Orthographic. When unset, a root takes the first orthographic camera that sees the UI layer.
  Ref<Camera> camera;
  Vec2 referenceResolution{1080, 1920};
  float planeDistance = 10;
  bool overrideSorting = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

 protected:
  void OnEnable() override { RefreshRole(); }
  void OnDisable() override { RefreshRole(); }
  void OnAncestryChanged() override { RefreshRole(); }

 private:
  const Canvas& SortingCanvas() const;
  void RefreshRole();
};

}  // namespace engine
