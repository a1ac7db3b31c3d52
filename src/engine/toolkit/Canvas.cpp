/*
 * Keeps each root canvas filling the screen and tells nested ones how they are scaled and sorted.
 * `RefreshRole` enters a canvas in the shared list of roots or takes it out whenever it is
 * enabled, disabled or moved in the tree. The list is fitted in both the pointer and the layout
 * phase, ahead of the work done there. Camera, scale and mapping to pixels come from the outermost
 * canvas, whichever one is asked.
 */
#include "engine/toolkit/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Engine.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/CanvasPainter.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Pointer.h"

namespace engine {
namespace {

// The root canvases, and their part in each frame.
struct RootCanvases : Tracked {
  RootCanvases() {
    Engine::Current().On(Phase::Pointer).Subscribe(this, [this] {
      // Fitting first lets the pointer, and the layouts below, work with the current screen and
      // camera.
      FitAll();
      pointer.Update();
    });
    Engine::Current().On(Phase::Layout).Subscribe(this, [this] {
      FitAll();
      Layout::Flush();
    });
  }

  // By index: a listener to a resize may add or remove a canvas.
  void FitAll() {
    float largest = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->FitToScreen();
      // Fitting may have shortened the list, so the index is checked again.
      if (i < list.size()) largest = std::max(largest, list[i]->ScaleFactor());
    }
    // With no canvas, the last one's scale holds: the next is most likely the same.
    if (largest > 0) Screen::SetUiScale(largest);
  }

  std::vector<Canvas*> list;
  Pointer pointer;
};

Ref<Camera> FindUiCamera() {
  for (Camera* camera : Camera::All()) {
    if (camera->orthographic && camera->SeesLayer(layers::UI)) return camera;
  }
  return nullptr;
}

// Leaves the object alone if it is there already, since moving it has its whole tree worked out again.
void Place(SceneObject& object, Vec3 position, Quat rotation, float scale) {
  constexpr float Near = 1e-5f;
  const Ref<SceneObject> parent = object.Parent();
  // The scale wanted is in world units, so the parent's is divided out: 4 under a parent at 2 is a
  // local 2.
  const Vec3 localScale = scale / (parent ? parent->WorldScale() : Vec3(1));
  if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
  // Rotation and position are compared with a tolerance, since rounding on the way through the
  // parents could otherwise move the object every frame.
  if (glm::length(object.Rotation() - rotation) > Near) object.SetRotation(rotation);
  if (glm::distance(object.Position(), position) > Near) object.SetPosition(position);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Widget>()
      .Field("camera", &Canvas::camera)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingLayer", &Canvas::sortingLayer)
      .Field("sortingOrder", &Canvas::sortingOrder);
}
REGISTER_COMPONENT(Canvas);

// Returns a copy, so a caller can loop over it while canvases come and go.
std::vector<Canvas*> Canvas::Roots() { return Global<RootCanvases>().list; }

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    // Goes on to the very top, so the last canvas found is the outermost.
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) root = canvas.Get();
  }
  return root;
}

Ref<Camera> Canvas::ViewCamera() const { return RootOf(Object())->camera; }

float Canvas::ScaleFactor() const {
  // The smaller ratio keeps the whole reference resolution visible. A screen of 1080 by 2400
  // against 1080 by 1920 has ratios 1 and 1.25, so the scale is 1 and the layout gains height.
  const Vec2 ratio = Screen::Size() / RootOf(Object())->referenceResolution;
  return std::min(ratio.x, ratio.y);
}

Mat4 Canvas::WorldToScreen() const {
  // The root's origin is its centre, so its units are scaled to pixels and then shifted by half
  // the screen.
  const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() / 2.0f, 0)), Vec3(ScaleFactor()));
  return toScreen * glm::inverse(RootOf(Object())->Object().LocalToWorld());
}

void Canvas::FitToScreen() {
  if (!camera) camera = FindUiCamera();
  const Vec2 size = Screen::Size() / ScaleFactor();
  if (camera) {
    const SceneObject& eye = camera->Object();
    // The height of the camera's view in world units. Divided by the layout's height it gives the
    // scale: a view 10 high over 1920 units makes each about 0.0052.
    const float height =
        glm::distance(camera->ViewportToWorldPoint({0, 0, 0}), camera->ViewportToWorldPoint({0, 1, 0}));
    Place(Object(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), height / size.y);
  } else {
    Place(Object(), {Screen::Size() / 2.0f, 0}, NoRotation, ScaleFactor());
  }
  if (Frame().Size() == size) return;
  // `Place` puts the pivot at the middle of the view, so the pivot has to be the rectangle's
  // centre for it to cover the screen.
  Frame().SetPivot({0.5f, 0.5f});
  Frame().SetSize(size);
}

void Canvas::Narrow(WidgetScope& scope) const {
  // A nested canvas that does not override leaves the scope's sorting as it was.
  if (!overrideSorting && !IsRoot()) return;
  scope.sortingLayer = sortingLayer;
  scope.sortingOrder = sortingOrder;
}

const Canvas& Canvas::SortingCanvas() const {
  const Ref<SceneObject> parent = Object().Parent();
  // Climbs until a canvas overrides the sorting or has none above it.
  const Ref<Canvas> above = parent && !overrideSorting ? parent->GetInParent<Canvas>() : nullptr;
  return above ? above->SortingCanvas() : *this;
}

void Canvas::RefreshRole() {
  std::vector<Canvas*>& roots = Global<RootCanvases>().list;
  // Removed first in every case, so a canvas is never listed twice and one that is disabled or now
  // nested drops out.
  std::erase(roots, this);
  if (!IsActiveAndEnabled() || !IsRoot()) return;
  roots.push_back(this);
  Object().GetOrAdd<CanvasPainter>();
  // Fitted at once, without waiting for the next frame's phases.
  FitToScreen();
}

}  // namespace engine
