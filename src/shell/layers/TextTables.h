// Adds the current language's text tables to the dictionary.
#pragma once

#include "core/localization/LocalizedDict.h"

namespace barricade::LString {

// The texts that code sets.
inline void Load_ScriptText() { LocalizedDict::Ins().Load("ScriptText"); }
// The texts that templates name.
inline void Load_UIPrefabText() { LocalizedDict::Ins().Load("UIPrefabText"); }

}  // namespace barricade::LString
