// Class names for templates and messages.
#pragma once

#include <string>
#include <typeindex>

namespace engine {

// The class's name without any namespaces.
std::string ShortTypeName(std::type_index type);
// With its namespaces, as in "engine::Image".
std::string FullTypeName(std::type_index type);

}  // namespace engine
