/*
 * Keeps the registered component types and finds them, their fields and their methods by name.
 * Register fills two indexes that point at the same TypeInfo objects, without owning them, so a
 * registered type must live as long as the program uses the registry. Copy and Invoke are the
 * checked ways to use a field or method once it is found.
 */
#include "engine/reflect/TypeInfo.h"

#include <map>

#include "engine/reflect/Type.h"

namespace engine {
namespace {

// Filled before `main`, and only read from then on.
struct Registry {
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// Components register from static initialisers in many source files, whose order is not fixed. A
// static inside a function is built at its first use, so it is ready for whichever comes first.
Registry& Types() {
  static Registry registry;
  return registry;
}

// From the back, so that a class can replace what its base described.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
  return found == members.rend() ? nullptr : &*found;
}

}  // namespace

void detail::ThrowWrongArgument(const std::type_info& expected, const std::type_info& received) {
  throw ArgumentError(fmt::format("Expected a {} but got a {}", ShortTypeName(expected), ShortTypeName(received)));
}

void FieldInfo::Copy(void* from, void* to, const CloneMap& map) const {
  if (!get || !set) return;
  // This is a copy, so remapping leaves the source alone, and from and to may be the same
  // instance.
  std::any value = get(from);
  if (type->remap) type->remap(value, map);
  set(to, std::move(value));
}

void MethodInfo::Invoke(Component& target, std::span<const std::any> arguments) const {
  // The stored call indexes the arguments without checking, so the count must be right before it
  // runs.
  if (arguments.size() != parameters.size()) {
    throw ArgumentError(fmt::format("{}.{} takes {} arguments but got {}", target.GetType().name, name,
                                    parameters.size(), arguments.size()));
  }
  call(target, arguments);
}

TypeInfo::TypeInfo(std::type_index id) : id(id), name(ShortTypeName(id)) {}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(std::type_index id) {
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::FindByObjectAttribute(std::string_view attribute) {
  // The map is sorted, so if several types qualify, the first by name wins.
  for (const auto& [name, type] : Types().byName) {
    if (type->onObject && type->FindField(attribute)) return type;
  }
  return nullptr;
}

bool TypeInfo::Register(const TypeInfo& type) {
  // An existing entry is not replaced, so comparing addresses lets the same type register twice
  // but refuses a different one of the same name.
  if (Types().byName.emplace(type.name, &type).first->second != &type) {
    throw std::logic_error("Two components are named " + type.name);
  }
  return Types().byId.emplace(type.id, &type).second;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindByName(fields, field); }

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindByName(methods, method); }

// The bases include indirect ones, because each described base adds its own to the same list.
bool TypeInfo::IsA(std::string_view className) const {
  return name == className || std::ranges::find(bases, className) != bases.end();
}

}  // namespace engine
