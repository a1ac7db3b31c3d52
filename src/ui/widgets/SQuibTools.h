// Small helpers of the widgets.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeInfo.h"

namespace barricade::SQuibTools {

template <class T>
Ref<T> AddMissingComponent(SceneObject& go) {
  return go.GetOrAdd<T>();
}

// "Class/method", for messages.
inline std::string GetFuncName(const Component* obj, const std::string& method) {
  // A missing component still gives printable text, so callers can build a message without
  // checking first.
  if (!obj) return "<null>";
  // Without a method the slash goes too.
  return method.empty() ? obj->GetType().name : obj->GetType().name + "/" + method;
}

// Only the plain space goes; tabs and line breaks stay.
inline std::string RemoveSpaceInString(std::string_view ori) { return ReplaceAll(ori, " ", ""); }

}  // namespace barricade::SQuibTools
