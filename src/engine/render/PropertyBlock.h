// Shader values by name. A uniform takes the first value found in the renderer's block, the material, the global
// block and the shader's own defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class PropertyBlock {
 public:
  struct Property {
    std::string name;
    Vec4 value{0, 0, 0, 0};  // a float is its x
    TexturePtr texture;

    bool operator==(const Property&) const = default;
  };

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
  void SetVector(std::string_view name, Vec4 value);
  void SetTexture(std::string_view name, TexturePtr texture);
  void Clear() { properties_.clear(); }

  // What was never set reads as zero, but a colour as white.
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  const Property* Find(std::string_view name) const;
  const std::vector<Property>& Properties() const { return properties_; }

  bool operator==(const PropertyBlock&) const = default;

 private:
  Property& FindOrAdd(std::string_view name);

  std::vector<Property> properties_;
};

}  // namespace engine
