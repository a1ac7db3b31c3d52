/*
 * Turns runtime type information into readable class names, with or without namespaces.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(std::type_index type) {
  // The demangler allocates with `malloc`, hence `free`; if it fails, the raw name is returned.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return full ? full.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
  std::string name = FullTypeName(type);
  // Each pass removes one qualifier: "engine::Ref<engine::Image>", "Ref<engine::Image>",
  // "Ref<Image>".
  for (size_t colons; (colons = name.find("::")) != name.npos;) {
    // An unnamed namespace is spelt as words in brackets.
    const size_t start = name[colons - 1] == ')' ? name.rfind('(', colons) : name.find_last_of("<, ", colons) + 1;
    name.erase(start, colons + 2 - start);
  }
  return name;
}

}  // namespace engine
