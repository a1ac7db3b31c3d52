// Merges scenery into a few meshes, to save draw calls.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Replaces the opaque, static mesh renderers on the active objects of this tree by new children of `root`: one for
// each material, layer and patch of ground, so that what is out of view is still left out. Afterwards only `root`
// as a whole can be moved or hidden.
void CombineStaticMeshes(SceneObject& root);

}  // namespace engine
