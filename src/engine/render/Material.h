// A shader together with the values to draw with.
#pragma once

#include "engine/render/Shader.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material : public PropertyBlock {
 public:
  explicit Material(ShaderPtr program) : shader(std::move(program)) {}

  // For `Resources::Load<Material>`: a plain material of the shader of that name, or else the file `path`.xml.
  static MaterialPtr Load(const std::string& path);

  // "_Color"
  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }
  // "_MainTex"
  TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

  // Shaders read a texture's scale and offset as the xy and zw of the vector `name`_ST.
  Vec2 TextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);

  ShaderPtr shader;  // never null
};

}  // namespace engine
