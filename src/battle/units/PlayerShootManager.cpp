/*
 * Each mouse press outside the UI becomes at most one bullet while the battle is being played. The
 * pixel is marked with a focus object and then cast as a ray onto the ground layer, and the bullet
 * starts just above the point it hits. It flies at a zombie that is kept from shot to shot, not at
 * the tapped point, so the tap decides only where the shot comes from.
 */
#include "battle/units/PlayerShootManager.h"

#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/SceneView.h"
#include "battle/units/Bullet.h"
#include "battle/units/SoliderManager.h"
#include "battle/units/Zombie.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "model/upgrades/ResearchService.h"

namespace barricade {

REGISTER_COMPONENT(PlayerShootManager);

void PlayerShootManager::OnUpdate() {
  if (Input::MouseDown() && !Utils::IfTouchUI()) ShootFromScreen(Input::MousePosition());
  // Hides the marker only after the button is up and its tween has ended, so a quick tap still
  // shows it grow.
  if (focusObj && focusObj->ActiveSelf() && !Input::MouseHeld() && !tween::IsRunning(focusObj))
    focusObj->SetActive(false);
}

void PlayerShootManager::ShootFromScreen(Vec2 pixel) {
  if (GameManager::Ins()->GameState != GameState::Play) return;
  ShowMarker(pixel);
  const Ray ray = SceneView::Current().viewCamera->ScreenPointToRay(pixel);
  const std::optional<RayHit> ground = Physics::Raycast(ray, 1000, {.layerMask = layers::Mask(SceneView::GroundLayer)});
  if (ground) Shoot(ground->point + axis::Up);
}

void PlayerShootManager::ShowMarker(Vec2 pixel) {
  if (!focusObj) focusObj = LoadPrefab("Prefabs/Effect/PlayerFocus")->Clone(Object());
  focusObj->SetPosition(Vec3(Vec2(BattlePorts::Get().UiCamera().ScreenToWorldPoint(Vec3(pixel, 0))), 0));
  focusObj->SetActive(true);
  focusObj->SetLocalScale(Vec3(0.05f));
  tween::Kill(focusObj);
  tween::Scale(focusObj, 0.07f, 0.1f).InRealTime();
}

void PlayerShootManager::Shoot(Vec3 bulletSpawnPos) {
  if (!Zombie::IsTarget(FocusZombie)) FocusZombie = ZombieSpawnManager::Ins()->GetCanShootZombie();
  if (!FocusZombie) return;
  Bullet& bullet = Bullet::Take("Prefabs/Bullets/PlayerBullet", bulletSpawnPos);
  bullet.SetTarget(FocusZombie->Object().Position());
  bullet.Object().SetLocalScale(Vec3(2));
  // The sum is taken as a double, since a damage already at the int limit would overflow before
  // Saturate could clamp it.
  bullet.Init(Saturate(static_cast<double>(GetDamage()) + Random::Range(50, 100)), IHurt::Always, IHurt::Always,
              nullptr);
  BattlePorts::Get().PlaySfx("Audio/PlayerShoot");
  SceneView::Current().SharkView(Vec3(0.05f), 0.2f);
  BattlePorts::Get().ClickShoot();
}

int PlayerShootManager::GetDamage() {
  const auto squadPower = static_cast<float>(SoliderManager::Ins()->GetAreaSoliderTotalAttackPower());
  // A research value of 200 and a squad power of 300 give 600; with no soldiers the result is 0.
  return Saturate(Services::Research().GetValue(ResearchType::AddAttack) / 100 * squadPower);
}

}  // namespace barricade
