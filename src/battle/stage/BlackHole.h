// The black holes that take the squad to another level. Each opens under the running area's skill anchor, and stays
// until the caller destroys it.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace barricade {

// Behind the squad.
Ref<SceneObject> OpenRebirthHole();
// In front of it.
Ref<SceneObject> OpenBreakthroughHole();

}  // namespace barricade
