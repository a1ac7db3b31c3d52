/*
 * Gives the image a material of its own on creation and fills it with the band's settings. Each
 * mesh that passes through then tells that material which uv rectangle the image covers.
 */
#include "ui/widgets/UILightFlow.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"

namespace barricade {

REGISTER_COMPONENT(UILightFlow);

void UILightFlow::Describe(Type<UILightFlow>& type) {
  type.Requires<Image>()
      .Field("flowShader", &UILightFlow::flowShader)
      .Field("useMaterial", &UILightFlow::useMaterial)
      .Field("_factor", &UILightFlow::_factor)
      .Field("_angle", &UILightFlow::_angle)
      .Field("_lightPosition", &UILightFlow::_lightPosition)
      .Field("_max", &UILightFlow::_max)
      .Field("_min", &UILightFlow::_min)
      .Field("_speed", &UILightFlow::_speed);
}

void UILightFlow::SetEnable(bool enable) {
  // Remembered because the material may not be made yet; OnCreate applies it at its end.
  shining_ = enable;
  Object().Get<Image>()->material = enable ? useMaterial : nullptr;
}

void UILightFlow::ModifyMesh(WidgetMesh& mesh) {
  if (!useMaterial || mesh.vertices.empty()) return;
  // Starting from the opposite ends, both bounds are replaced by uvs between 0 and 1.
  Vec2 low(1);
  Vec2 high(0);
  for (const WidgetVertex& vertex : mesh.vertices) {
    low = glm::min(low, vertex.uv);
    high = glm::max(high, vertex.uv);
  }
  // Holds the low corner and the size: uvs from 0.25 to 0.75 give 0.25 and 0.5. The size stays
  // above zero even when the uvs coincide.
  useMaterial->SetVector("_SpriteRect", Vec4(low, glm::max(high - low, Vec2(1e-6f))));
}

void UILightFlow::OnCreate() {
  const ShaderPtr shader = Resources::Load<Shader>(flowShader);
  if (!shader) {
    Log::Warning("{} cannot shine: there is no shader \"{}\"", Object().Path(), flowShader);
    return SetEnabled(false);
  }
  // Always its own: the values differ from image to image.
  useMaterial =
      std::make_shared<Material>(useMaterial && useMaterial->shader == shader ? *useMaterial : Material(shader));
  // The fields are read just here, so changing one later does not reach the material.
  useMaterial->SetFloat("_Factor", _factor);
  useMaterial->SetFloat("_Angle", _angle);
  useMaterial->SetFloat("_LightPosition", _lightPosition);
  useMaterial->SetFloat("_Max", _max);
  useMaterial->SetFloat("_Min", _min);
  useMaterial->SetFloat("_Speed", _speed);
  SetEnable(shining_);
}

}  // namespace barricade
