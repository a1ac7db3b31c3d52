/*
 * Picks the battlefield for a level, shows it and hides the rest. `SceneViewManager` sets the
 * current view, which other code reaches through `SceneView::Current`, and each view builds its
 * scenery when shown and destroys it when hidden. A view also shakes its camera and maps
 * battlefield points into the UI camera's world.
 */
#include "battle/stage/SceneView.h"

#include "battle/Ports.h"
#include "battle/flow/GameManager.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"

namespace barricade {

REGISTER_COMPONENT(SoliderPos);
REGISTER_COMPONENT(LimitLine);
REGISTER_COMPONENT(RoundPoint);
REGISTER_COMPONENT(SceneView);
REGISTER_COMPONENT(SceneViewManager);

void RoundPoint::Describe(Type<RoundPoint>& type) { type.Field("point", &RoundPoint::point); }

Ref<SceneObject> RoundPoint::GetEmptyZombieAttackPos() const {
  // Takes the first point in list order whose id is not a key of the map; null when there is none.
  const auto free = std::ranges::find_if(point, [&](const auto& at) { return !AttackingZombies.contains(at->Id()); });
  return free == point.end() ? nullptr : *free;
}

void SceneView::Describe(Type<SceneView>& type) {
  type.Field("zombieSpawnPos", &SceneView::zombieSpawnPos)
      .Field("BarrierPos", &SceneView::BarrierPos)
      .Field("ActiveSkillPos", &SceneView::ActiveSkillPos)
      .Field("viewCamera", &SceneView::viewCamera)
      .Field("soliderStandPos", &SceneView::soliderStandPos)
      .Field("scenery", &SceneView::scenery);
}

// Needs the manager to exist with a view already chosen, since both are dereferenced unchecked.
SceneView& SceneView::Current() { return *SceneViewManager::Ins()->CurSceneView; }

void SceneView::Show(bool shown) {
  Object().SetActive(shown);
  // At once, so that showing it again in the same frame builds it anew.
  if (!shown && shownScenery_) shownScenery_->DestroyNow();
  // Showing a view that is already shown keeps the scenery it has.
  if (shown && !shownScenery_) {
    shownScenery_ = Template::Instantiate(scenery, Object());
    // A black field is no battle; the error names the template, so a downloaded one is blamed.
    if (!scenery.empty() && !HasScenery()) Log::Error("{}.xml: the scenery has nothing in it", scenery);
  }
}

bool SceneView::HasScenery() const { return shownScenery_ && !shownScenery_->Children().empty(); }

bool SceneView::HasSquad() const {
  // Empty entries in the list of places are skipped.
  return std::ranges::any_of(soliderStandPos,
                             [](const Ref<SoliderPos>& place) { return place && !place->Object().Children().empty(); });
}

// The resting place to which `SharkView` returns the camera before each shake.
void SceneView::OnCreate() { orignalCamearPos = viewCamera->Object().Position(); }

void SceneView::SharkView(Vec3 strength, float duration) {
  if (!Services::Common().SharkMode) return;
  // A shake cut short can leave the camera displaced. Without the reset the next one would start
  // from there, and overlapping shakes would make the camera drift.
  shake_.Kill();
  viewCamera->Object().SetPosition(orignalCamearPos);
  shake_ = tween::Shake(viewCamera->Object(), strength, duration, 20);
}

Vec3 SceneView::ToUIPosition(Vec3 position) const {
  // Goes through the screen: world to pixels with this view's camera, then pixels to world with
  // the UI's.
  const Vec3 onScreen = viewCamera->WorldToScreenPoint(position);
  // The depth before the battlefield's camera means nothing to the UI's: stay in the plane of the HUD.
  const Vec3 onHud = BattlePorts::Get().UiCamera().ScreenToWorldPoint(onScreen);
  return {onHud.x, onHud.y, BattlePorts::Get().Hud().Position().z};
}

void SceneViewManager::Describe(Type<SceneViewManager>& type) {
  type.Field("SceneViews", &SceneViewManager::SceneViews);
}

void SceneViewManager::OnCreate() {
  Singleton::OnCreate();
  SetViewByLevel(Services::Common().ChallengeLevel());
}

void SceneViewManager::SetViewByLevel(int level) {
  // Evaluated from left to right: the area number first, then its remainder. With 10 levels per
  // area and 3 views, level 34 is in area 3 and gets view 0. The list must not be empty, as the
  // remainder would be by zero.
  CurSceneView = SceneViews.at(level / GameManager::LevelsPerArea % SceneViews.size());
  // The others go first, so two big sceneries need not exist together. The chosen view is left
  // out, so staying on it does not rebuild its scenery.
  for (const Ref<SceneView>& view : SceneViews) {
    if (view != CurSceneView) view->Show(false);
  }
  CurSceneView->Show(true);
}

}  // namespace barricade
