// How the values of fields are written in templates, and how they follow a clone.
//
//   bool, numbers, text    true   12   0.5   Hello\nworld
//   Vec2, Vec3, Vec4       "x y z", or one number for all
//   Quat                   Euler angles in degrees
//   Rect                   "x y width height"
//   Color                  #ffb627   amber   ink/0.6
//   a NAMED_ENUM           the value's name, in any case and with or without dashes, or its number
//   Ref<SceneObject>,      "#Name" is the nearest object of that name: first below the component's own object, then
//   Ref<a component>       below each of its ancestors in turn. "#A/B" is the B below that A, "#." the own object and
//                          "#.." its parent. Without "#" it is the root of the template at that path.
//   shared_ptr<an asset>   its resource path
//   optional<T>            a T
//   vector<T>              items between commas; "#List/*" stands for each child of List that is or has a T
//   a record               (a struct with `Describe`) a child element named after the field, whose attributes are the
//                          record's fields; repeated, it fills a vector of records
//
// Any other class can be a field if it has `static T Parse(const FieldText&)`, and, if it holds references,
// `void Remap(const CloneMap&)`.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Markup.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// The text of one value, with the place it stands in.
struct FieldText {
  std::string_view text;
  const SourcePlace* place = nullptr;
  // The object that "#" references start from.
  SceneObject* scope = nullptr;

  FieldText Part(std::string_view part) const { return {part, place, scope}; }
  // Throws a `ContentError` that names the place.
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailExpecting(std::string_view what) const;

  // Exactly `count` numbers, or one that stands for all.
  std::vector<float> Floats(size_t count) const;
  int EnumValue(const EnumTable& table) const;
  SceneObject& Object() const;
  std::vector<FieldText> Items() const;
  // For "#List/*", the children of List.
  std::optional<std::vector<SceneObject*>> EachChild() const;
};

template <class T>
const TypeInfo& TypeOf();
// Sets the fields that `element` names. `instance` is a record, or a `Component`.
void ReadFields(const TypeInfo& type, void* instance, const Element& element, SceneObject* scope);
void RemapFields(const TypeInfo& type, void* instance, const CloneMap& map);

template <class T>
concept Record = !std::is_base_of_v<Tracked, T> && requires(Type<T> & type) {
  T::Describe(type);
};

// Specialised for each kind of value, with whichever of `Parse`, `Absorb` and `Remap` it supports.
template <class T>
struct Codec {};

template <class T>
concept Parsable = requires(const FieldText& text) {
  Codec<T>::Parse(text);
};

template <class T>
concept Remappable = requires(T& value, const CloneMap& map) {
  Codec<T>::Remap(value, map);
};

template <class T>
concept Plain =
    std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> || std::is_same_v<T, Rect> || std::is_same_v<T, Color>;

// Exists for the plain types only. A free function, since clang 14 cannot read the member defined out of line.
template <class T>
T ParsePlain(const FieldText& text);

template <Plain T>
struct Codec<T> {
  static T Parse(const FieldText& text) { return ParsePlain<T>(text); }
};

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <Number T>
struct Codec<T> {
  static T Parse(const FieldText& text) {
    const std::optional<T> number = ParseNumber<T>(Trim(text.text));
    if (!number) text.FailExpecting(std::is_integral_v<T> ? "a whole number" : "a number");
    return *number;
  }
};

template <NamedEnum T>
struct Codec<T> {
  static T Parse(const FieldText& text) { return static_cast<T>(text.EnumValue(EnumTable::Of<T>())); }
};

template <class T>
concept SelfParsing = !Record<T> && requires(const FieldText& text) {
  { T::Parse(text) } -> std::same_as<T>;
};

template <SelfParsing T>
struct Codec<T> {
  static T Parse(const FieldText& text) { return T::Parse(text); }
  static void Remap(T& value, const CloneMap& map) requires requires { value.Remap(map); }
  { value.Remap(map); }
};

template <Record T>
struct Codec<T> {
  static void Absorb(T& value, const Element& element, SceneObject* scope) {
    ReadFields(TypeOf<T>(), &value, element, scope);
  }
  static void Remap(T& value, const CloneMap& map) { RemapFields(TypeOf<T>(), &value, map); }
};

template <class T>
struct Codec<Ref<T>> {
  static Ref<T> On(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      return object.Get<T>();
    }
  }
  static Ref<T> Parse(const FieldText& text) {
    if (text.text.empty()) return nullptr;
    Ref<T> found = On(text.Object());
    if (!found) text.FailExpecting("an object with a " + ShortTypeName(typeid(T)));
    return found;
  }
  static void Remap(Ref<T>& value, const CloneMap& map) {
    const auto copy = map.find(dynamic_cast<const Tracked*>(value.Get()));
    if (copy != map.end()) value = dynamic_cast<T*>(copy->second);
  }
};

template <class T>
concept Asset = requires(const std::string& path) {
  std::remove_const_t<T>::Load(path);
};

template <Asset T>
struct Codec<std::shared_ptr<T>> {
  static std::shared_ptr<T> Parse(const FieldText& text) {
    return text.text.empty() ? nullptr : Resources::Require<std::remove_const_t<T>>(std::string(text.text));
  }
};

template <Parsable T>
struct Codec<std::optional<T>> {
  static std::optional<T> Parse(const FieldText& text) { return Codec<T>::Parse(text); }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::vector<T> Parse(const FieldText& text) requires Parsable<T> {
    std::vector<T> items;
    for (const FieldText& item : text.Items()) {
      if (!AppendChildren(items, item)) items.push_back(Codec<T>::Parse(item));
    }
    return items;
  }
  static void Absorb(std::vector<T>& items, const Element& element, SceneObject* scope) requires Record<T> {
    Codec<T>::Absorb(items.emplace_back(), element, scope);
  }
  static void Remap(std::vector<T>& items, const CloneMap& map) requires Remappable<T> {
    for (T& item : items) Codec<T>::Remap(item, map);
  }

 private:
  static bool AppendChildren([[maybe_unused]] std::vector<T>& items, [[maybe_unused]] const FieldText& item) {
    if constexpr (std::is_base_of_v<RefBase, T>) {
      const auto children = item.EachChild();
      for (SceneObject* child : children.value_or(std::vector<SceneObject*>())) {
        if (const T found = Codec<T>::On(*child)) items.push_back(found);
      }
      return children.has_value();
    }
    return false;
  }
};

// A kind of value as code that does not know it can handle it. What the kind does not support is null.
struct ValueType {
  std::type_index id;
  std::any (*parse)(const FieldText&) = nullptr;
  void (*absorb)(std::any&, const Element&, SceneObject*) = nullptr;
  void (*remap)(std::any&, const CloneMap&) = nullptr;

  template <class T>
  static const ValueType& Of() {
    static const ValueType type = Make<T>();
    return type;
  }

 private:
  template <class T>
  static ValueType Make() {
    ValueType type{typeid(T)};
    if constexpr (Parsable<T>) {
      type.parse = [](const FieldText& text) { return std::any(Codec<T>::Parse(text)); };
    }
    if constexpr (requires(T & value, const Element& element) { Codec<T>::Absorb(value, element, nullptr); }) {
      type.absorb = [](std::any& value, const Element& element, SceneObject* scope) {
        Codec<T>::Absorb(std::any_cast<T&>(value), element, scope);
      };
    }
    if constexpr (Remappable<T>) {
      type.remap = [](std::any& value, const CloneMap& map) { Codec<T>::Remap(std::any_cast<T&>(value), map); };
    }
    return type;
  }
};

// One attribute of an element as a value; without a fallback it must be there.
template <Parsable T>
T ReadAttribute(const Element& element, std::string_view name) {
  const Attribute& attribute = element.Require(name);
  return Codec<T>::Parse({attribute.value, &attribute.place});
}

template <Parsable T>
T ReadAttribute(const Element& element, std::string_view name, T fallback) {
  return element.Find(name) ? ReadAttribute<T>(element, name) : fallback;
}

}  // namespace engine
