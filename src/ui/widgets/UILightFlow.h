// Sweeps a band of light across the image on its object, again and again.
//
//   <UILightFlow _factor="0.15" _angle="35" _speed="0.5"/>
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/toolkit/Graphic.h"

namespace barricade {

class UILightFlow : public MeshModifier {
 public:
  static void Describe(Type<UILightFlow>& type);

  // May be called before the object was ever active.
  void SetEnable(bool enable);
  // Changes nothing, but tells the shader which part of the atlas the image shows.
  void ModifyMesh(WidgetMesh& mesh) override;

 private:
  void OnCreate() override;

  std::string flowShader = "UI/LightFlow";
  MaterialPtr useMaterial;
  // The band's half width and its place at the start, as shares of the image; its direction in degrees.
  float _factor = 0.1f;
  float _lightPosition = 0;
  float _angle = 0;
  // The stretch of the image that it crosses, and how many times a second.
  float _min = 0;
  float _max = 1;
  float _speed = 0.1f;
  bool shining_ = true;
};

}  // namespace barricade
