/*
 * Clones a black hole under the current view's skill anchor and shifts it along the anchor's
 * forward axis.
 */
#include "battle/stage/BlackHole.h"

#include "battle/stage/PoolManager.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"

namespace barricade {
namespace {

Ref<SceneObject> OpenHole(const std::string& prefab, float forward) {
  Ref<SceneObject> hole = LoadPrefab(prefab)->Clone(SceneView::Current().ActiveSkillPos);
  // Added to the clone's own local position, so an offset set in the template still counts.
  hole->SetLocalPosition(hole->LocalPosition() + axis::Forward * forward);
  return hole;
}

}  // namespace

Ref<SceneObject> OpenRebirthHole() { return OpenHole(PrefabsPath::BlackHoleRebirthEffect, 9); }

Ref<SceneObject> OpenBreakthroughHole() { return OpenHole(PrefabsPath::BlackHoleEffect, 1.5f); }

}  // namespace barricade
