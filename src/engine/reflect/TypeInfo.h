// What is known at run time about a described class: its fields and the methods that can be called by name.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct ValueType;

// Leads from each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

// The arguments of a call by name. Each must have exactly its parameter's type, but that an empty one gives the
// default value and a string literal serves for a string.
using Arguments = std::vector<std::any>;

// A call by name got the wrong number or kinds of arguments.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// `instance` points at the record, or at the `Component` within a component.
struct FieldInfo {
  std::string name;
  const ValueType* type;
  // Empty for a shorthand, which can only be set.
  std::function<std::any(void* instance)> get;
  // Empty for what can only be read. The value must have exactly the field's type.
  std::function<void(void* instance, std::any value)> set;

  // Does nothing unless the field can be both read and set.
  void Copy(void* from, void* to, const CloneMap& map) const;
};

struct MethodInfo {
  std::string name;
  std::vector<const ValueType*> parameters;
  bool returnsVoid;
  std::function<void(Component& target, std::span<const std::any> arguments)> call;

  // Throws `ArgumentError`, and whatever the method throws.
  void Invoke(Component& target, std::span<const std::any> arguments = {}) const;
};

class TypeInfo {
 public:
  explicit TypeInfo(std::type_index id);

  // Among the registered components; null when there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index id);
  // The class whose fields may stand on an <Object>, and that has one of this name.
  static const TypeInfo* FindByObjectAttribute(std::string_view attribute);
  static bool Register(const TypeInfo& type);

  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  // It is that class, or has described it as a base.
  bool IsA(std::string_view className) const;

  std::type_index id;
  std::string name;
  std::vector<std::string> bases;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<std::type_index> required;
  bool onObject = false;
  // Null for a record or an abstract class.
  std::unique_ptr<Component> (*create)() = nullptr;
};

}  // namespace engine
