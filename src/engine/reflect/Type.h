// How a class names its fields and handlers, for templates, clones and calls by name.
//
//   void Door::Describe(Type<Door>& type) {
//     type.Base<Fixture>()
//         .Field("hinge", &Door::hinge)
//         .Property("open", &Door::IsOpen, &Door::SetOpen)
//         .Method("Knock", &Door::Knock);
//   }
//   REGISTER_COMPONENT(Door);
//
// Fields and properties are set, in the order written (by a clone: in the order described), when all components of
// the tree exist but before any hook has run. A clone gets these and nothing else.
#pragma once

#include <utility>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

// Makes a component known to templates and clones. Goes in its source file, inside its namespace.
#define REGISTER_COMPONENT(Class) \
  [[maybe_unused]] static const bool Class##Registered = ::engine::TypeInfo::Register(::engine::TypeOf<Class>())

namespace engine {

namespace detail {

[[noreturn]] void ThrowWrongArgument(const std::type_info& expected, const std::type_info& received);

template <class T>
T ArgumentAs(const std::any& argument) {
  if (const T* exact = std::any_cast<T>(&argument)) return *exact;
  if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* literal = std::any_cast<const char*>(&argument)) return *literal;
  }
  if constexpr (std::is_default_constructible_v<T>) {
    if (!argument.has_value()) return T();
  }
  ThrowWrongArgument(typeid(T), argument.type());
}

}  // namespace detail

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  // Takes over what a base component describes, and lets handlers name this class by the base's name.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B>);
    info_.bases.push_back(ShortTypeName(typeid(B)));
    Type<B> base(info_);
    if constexpr (requires { B::Describe(base); }) B::Describe(base);
    return *this;
  }

  template <class V, class Class>
  Type& Field(std::string name, V Class::*member) {
    return Add<V>(
        std::move(name), [member](void* instance) { return std::any(Self(instance).*member); },
        [member](void* instance, std::any value) { Self(instance).*member = std::any_cast<V>(std::move(value)); });
  }

  // A field behind a getter and a setter: member functions, or callables that take the instance first.
  template <class Getter, class Setter>
  Type& Property(std::string name, Getter getter, Setter setter) {
    using V = std::decay_t<std::invoke_result_t<Getter, T&>>;
    return Add<V>(std::move(name), Reader<V>(getter), Writer<V>(setter));
  }

  // One that can only be read, by name.
  template <class Getter>
  Type& Property(std::string name, Getter getter) {
    using V = std::decay_t<std::invoke_result_t<Getter, T&>>;
    return Add<V>(std::move(name), Reader<V>(getter), nullptr);
  }

  // An attribute that is only a short way to set other fields, which is how its effect reaches a clone:
  //   type.Shorthand<std::string>("style", &Text::ApplyStyle);
  template <class V, class Setter>
  Type& Shorthand(std::string name, Setter setter) {
    return Add<V>(std::move(name), nullptr, Writer<V>(setter));
  }

  template <class Result, class Class, class... Params>
  Type& Method(std::string name, Result (Class::*method)(Params...)) {
    return AddMethod<Result, std::decay_t<Params>...>(std::move(name), method, std::index_sequence_for<Params...>());
  }

  template <class Result, class Class, class... Params>
  Type& Method(std::string name, Result (Class::*method)(Params...) const) {
    return AddMethod<Result, std::decay_t<Params>...>(std::move(name), method, std::index_sequence_for<Params...>());
  }

  // An object that gets this component first gets a `C`, unless it has one.
  template <class C>
  Type& Requires() {
    info_.required.emplace_back(typeid(C));
    return *this;
  }

  // This class's fields may be written on the <Object> itself, which then gets the component.
  Type& OnObject() {
    info_.onObject = true;
    return *this;
  }

 private:
  static T& Self(void* instance) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T&>(*static_cast<Component*>(instance));
    } else {
      return *static_cast<T*>(instance);
    }
  }

  template <class V, class Getter>
  static auto Reader(Getter getter) {
    return [getter](void* instance) { return std::any(V(std::invoke(getter, Self(instance)))); };
  }

  template <class V, class Setter>
  static auto Writer(Setter setter) {
    return [setter](void* instance, std::any value) {
      std::invoke(setter, Self(instance), std::any_cast<V>(std::move(value)));
    };
  }

  template <class V>
  Type& Add(std::string name, decltype(FieldInfo::get) get, decltype(FieldInfo::set) set) {
    info_.fields.push_back({std::move(name), &ValueType::Of<V>(), std::move(get), std::move(set)});
    return *this;
  }

  template <class Result, class... Params, class Pointer, size_t... Index>
  Type& AddMethod(std::string name, Pointer method, std::index_sequence<Index...>) {
    const auto call = [method](Component& target, [[maybe_unused]] std::span<const std::any> arguments) {
      (void)(static_cast<T&>(target).*method)(detail::ArgumentAs<Params>(arguments[Index])...);
    };
    info_.methods.push_back({std::move(name), {&ValueType::Of<Params>()...}, std::is_void_v<Result>, call});
    return *this;
  }

  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo described = [] {
    TypeInfo info(typeid(T));
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (!std::is_abstract_v<T>)
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      Type<Component>(info).Property("enabled", &Component::Enabled, &Component::SetEnabled);
    }
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
    return info;
  }();
  return described;
}

}  // namespace engine
