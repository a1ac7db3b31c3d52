/*
 * Keeps named values in a plain vector that is searched from the front. The setters go through
 * `FindOrAdd`, so a name occurs once, and the getters go through `Find` and supply a default when
 * it is absent.
 */
#include "engine/render/PropertyBlock.h"

namespace engine {

// Leaves the texture of the same name alone, as `SetTexture` leaves the vector.
void PropertyBlock::SetVector(std::string_view name, Vec4 value) { FindOrAdd(name).value = value; }

void PropertyBlock::SetTexture(std::string_view name, TexturePtr texture) {
  FindOrAdd(name).texture = std::move(texture);
}

Color PropertyBlock::GetColor(std::string_view name) const {
  const Property* property = Find(name);
  return property ? Color{property->value.r, property->value.g, property->value.b, property->value.a} : colors::White;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->value : Vec4(0);
}

TexturePtr PropertyBlock::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

// The pointer leads into the vector, so it holds only until a new name is added or the block is
// cleared.
const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
  const auto found = std::ranges::find(properties_, name, &Property::name);
  return found == properties_.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(properties_, name, &Property::name);
  // New names go to the end. Equality compares in order, so two blocks with the same values set in
  // a different order are unequal.
  return found == properties_.end() ? properties_.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace engine
