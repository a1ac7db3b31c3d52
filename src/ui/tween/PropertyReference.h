// A described field or property of a component, read and written by name.
#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "core/Prelude.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

namespace barricade {

class PropertyReference {
 public:
  PropertyReference() = default;
  PropertyReference(Ref<Component> target, std::string name) : mTarget(std::move(target)), mName(std::move(name)) {}

  // "Class.member" for the nearest such component on the own object or above it, or "#Object:Class.member".
  static PropertyReference Parse(const FieldText& text);
  void Remap(const CloneMap& map);

  // Changes `value` to that type: anything to text, text to a number, a float to the nearest int. False if it cannot.
  static bool Convert(std::any& value, std::type_index to);

  void Set(Ref<Component> target, std::string name) { *this = {std::move(target), std::move(name)}; }
  void Clear() { *this = {}; }

  bool isValid() const { return mTarget && !mName.empty(); }
  bool isEnabled() const { return mTarget && mTarget->Enabled(); }

  // Empty when there is no such member, or it cannot be read.
  std::any Get() const;
  // Converts first. An empty value stores the type's default where it has one. False when nothing was stored.
  bool Set(std::any value) const;
  // `void` when there is no such member.
  std::type_index GetPropertyType() const;

  std::string ToString() const;
  bool operator==(const PropertyReference&) const = default;

  Ref<Component> mTarget;
  std::string mName;

 private:
  const FieldInfo* Member() const;
};

}  // namespace barricade
