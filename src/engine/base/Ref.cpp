/*
 * Words the error for dereferencing an empty handle, naming the handle's type without namespaces.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

namespace engine {

EmptyRefError::EmptyRefError(const std::type_info& target)
    : std::logic_error("Used a " + ShortTypeName(target) + " that is unset, or whose target was destroyed") {}

}  // namespace engine
