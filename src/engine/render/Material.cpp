/*
 * Builds a material either straight from a shader or from a markup file, whose child elements
 * become named values in the `PropertyBlock` it inherits. Texture offsets live in that same block
 * as half of a vector, so changing one has to carry the scale along.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Value.h"

namespace engine {
namespace {

// "_MainTex" gives "_MainTex_ST".
std::string ScaleAndOffsetOf(std::string_view texture) { return std::string(texture) + "_ST"; }

void ReadValue(Material& material, const Element& element) {
  const std::string& name = element.Require("name").value;
  if (element.name == "Float") {
    material.SetFloat(name, ReadAttribute<float>(element, "value"));
  } else if (element.name == "Vector") {
    material.SetVector(name, ReadAttribute<Vec4>(element, "value"));
  } else if (element.name == "Color") {
    material.SetColor(name, ReadAttribute<Color>(element, "value"));
  } else if (element.name == "Texture") {
    const TexturePtr texture = ReadAttribute<TexturePtr>(element, "value");
    // The wrap belongs to the texture and not to the material, so whatever else holds this texture
    // object sees it repeat too. Without the attribute the wrap stays as it was.
    if (texture && ReadAttribute(element, "repeat", false)) texture->wrap = TextureWrap::Repeat;
    material.SetTexture(name, texture);
  } else {
    element.place.Fail("a material holds Float, Vector, Color and Texture, but no " + element.name);
  }
}

}  // namespace

MaterialPtr Material::Load(const std::string& path) {
  // The shader is tried first, so it wins over a markup file of the same name. Null means that
  // neither exists.
  if (ShaderPtr shader = Resources::Load<Shader>(path)) return std::make_shared<Material>(std::move(shader));
  const std::shared_ptr<Markup> markup = Markup::Load(path);
  if (!markup) return nullptr;
  auto material = std::make_shared<Material>(ReadAttribute<ShaderPtr>(markup->root, "shader"));
  // Checked before the values are read, because the rest of the engine relies on `shader` never
  // being null.
  if (!material->shader) markup->root.place.Fail("a material needs a shader");
  for (const Element& element : markup->root.children) ReadValue(*material, element);
  return material;
}

Vec2 Material::TextureOffset(std::string_view name) const {
  const Vec4 scaleAndOffset = GetVector(ScaleAndOffsetOf(name));
  return {scaleAndOffset.z, scaleAndOffset.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  // `Find` tells an unset vector from a zero one. `GetVector` would read an unset scale as 0,
  // which would shrink the texture to a single point, so 1 stands in for it.
  const Property* old = Find(ScaleAndOffsetOf(name));
  SetVector(ScaleAndOffsetOf(name), Vec4(old ? Vec2(old->value) : Vec2(1), offset));
}

}  // namespace engine
