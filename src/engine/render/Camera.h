// A view of the scene that fills the screen, looking along its object's +Z.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(CameraClear, Color, Depth);

// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. The z of either is the
// distance in front of the camera in world units.
class Camera : public Component {
 public:
  static constexpr int LayerCount = 32;

  static void Describe(Type<Camera>& type);
  // The enabled cameras in drawing order: by depth, then oldest first.
  static std::vector<Camera*> All();
  // The first enabled camera whose object is tagged "MainCamera", if any.
  static Ref<Camera> Main();

  float Aspect() const;
  Rect PixelRect() const;
  bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  bool orthographic = false;
  float orthographicSize = 5;  // half the height of the view
  float fieldOfView = 60;      // degrees from bottom to top
  // On a screen narrower than this (width over height), the view grows taller so as to lose nothing at the sides.
  float minAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;             // higher draws later
  uint32_t cullingMask = ~0u;  // a bit for each layer
  CameraClear clear = CameraClear::Color;
  Color backgroundColor = colors::Ink;
  bool antiAliasing = true;                            // only where the camera clears the colour
  std::array<float, LayerCount> layerCullDistances{};  // 0 is the far plane

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the width and height of the view at `distance`.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
