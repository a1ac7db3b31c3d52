/*
 * Converts points between world, viewport and screen space and builds the drawing matrices from
 * the object's position and rotation. Both rest on HalfExtent, which keeps projected points in
 * agreement with what is drawn. Screen conversions go through viewport space and differ from it
 * just by the screen size. Enabled cameras stand in a shared list by age, and All sorts a copy of
 * it by depth.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Type.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

uint32_t MaskOf(const std::vector<int>& layerList) {
  uint32_t mask = 0;
  for (int layer : layerList) mask |= layers::Mask(layer);
  return mask;
}

}  // namespace

// The shorthands "layers" and "hiddenLayers" each replace the whole mask, so they do not combine.
void Camera::Describe(Type<Camera>& type) {
  using Layers = std::vector<int>;
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("minAspect", &Camera::minAspect)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Shorthand<Layers>("layers", [](Camera& camera, const Layers& seen) { camera.cullingMask = MaskOf(seen); })
      .Shorthand<Layers>("hiddenLayers", [](Camera& camera, const Layers& out) { camera.cullingMask = ~MaskOf(out); })
      .Field("clear", &Camera::clear)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("antiAliasing", &Camera::antiAliasing);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = ActiveList<Camera>::All();
  // Must be stable, or cameras of equal depth would lose their order by age.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : ActiveList<Camera>::All()) {
    if (camera->Object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Rect Camera::PixelRect() const { return {{0, 0}, Screen::Size()}; }

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's placement: the position is taken off first, then the rotation is
  // undone. The object's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtent(nearClipPlane);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  const Vec2 half = HalfExtent(local.z);
  // In perspective the view shrinks to a point at distance 0, so a point level with the camera
  // gets the centre instead of a division by zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return Object().Position() + Object().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const { return point / Vec3(Screen::Size(), 1); }

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const { return point * Vec3(Screen::Size(), 1); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClipPlane});
  return {origin, Normalized(ScreenToWorldPoint({point, farClipPlane}) - origin)};
}

void Camera::OnEnable() { ActiveList<Camera>::Add(this); }

void Camera::OnDisable() { ActiveList<Camera>::Remove(this); }

Vec2 Camera::HalfExtent(float distance) const {
  // A perspective view grows with distance: at 90 degrees and distance 2, half the height is 2.
  const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegToRad / 2);
  // With size 5, a minAspect of 1.5 and a screen of 0.75, the factor is 2: half the height becomes
  // 10 and half the width 7.5, just as wide as at 1.5.
  return Vec2(Aspect(), 1) * height * std::max(minAspect / Aspect(), 1.0f);
}

REGISTER_COMPONENT(Camera);

}  // namespace engine
