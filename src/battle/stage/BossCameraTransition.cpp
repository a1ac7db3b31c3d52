/*
 * Plays a boss's entrance as a timed routine and swaps the cameras around it. `Show` starts the
 * routine, `UseBossCamera` switches the boss's camera against the battlefield's and the UI's, and
 * `OnDisable` undoes whatever an interrupted entrance has left on. The orbit turns by itself each
 * frame while it is enabled and the shared switch is on.
 */
#include "battle/stage/BossCameraTransition.h"

#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/SoundManager.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"

namespace barricade {

REGISTER_COMPONENT(CameraOrbit);
REGISTER_COMPONENT(BossCameraTransition);

void CameraOrbit::Describe(Type<CameraOrbit>& type) {
  type.Field("speed", &CameraOrbit::speed).Field("rotationCenter", &CameraOrbit::rotationCenter);
}

// Returns a reference into one global switch, so assigning to the result affects all orbits.
bool& CameraOrbit::rotating() {
  struct Switch {
    bool on = true;
  };
  return Global<Switch>().on;
}

void CameraOrbit::OnUpdate() {
  if (!rotating()) return;
  // At 30 degrees a second, a frame of 0.1 seconds turns it by 3 degrees.
  const Quat turn = FromEuler({0, speed * Time::Delta(), 0});
  const Vec3 center = rotationCenter->Position();
  Object().SetPosition(center + turn * (Object().Position() - center));
  // The same turn as for the position, so the object keeps its angle towards the center.
  Object().SetRotation(turn * Object().Rotation());
}

void BossCameraTransition::Describe(Type<BossCameraTransition>& type) {
  type.Field("Camera", &BossCameraTransition::Camera).Field("camearRotation", &BossCameraTransition::camearRotation);
}

void BossCameraTransition::OnCreate() {
  // Saved before any orbit or shake moves the camera; `OnEnable` starts each entrance from here.
  originalPos = Camera->LocalPosition();
  originalEulerAngles = Camera->LocalEuler();
}

void BossCameraTransition::OnEnable() {
  Camera->SetLocalPosition(originalPos);
  Camera->SetLocalEuler(originalEulerAngles);
  camearRotation->SetEnabled(true);
}

// The boss may be removed in the middle of its entrance, which must not leave the screen without a camera.
void BossCameraTransition::OnDisable() {
  tween::Kill(Camera);
  screamEffect.Hide();
  // Checked so that a boss disabled outside its entrance leaves the cameras alone.
  if (usingBossCamera_) UseBossCamera(false);
}

void BossCameraTransition::Show(std::function<void()> callBack) { StartRoutine(PlayEntrance(std::move(callBack))); }

// In real seconds from the start: the scream sounds at 3, the shake and the effect begin at 3.2,
// `callBack` runs at 4.7, and the cameras switch back at 4.9.
Routine BossCameraTransition::PlayEntrance(std::function<void()> callBack) {
  constexpr float RoarTime = 1.5f;
  UseBossCamera(true);
  co_await RealSeconds(3);
  SoundManager::Ins()->PlayMusicByType(MusicType::ZombieScream);
  co_await RealSeconds(0.2f);
  // Stays off until `OnEnable` turns it on again.
  camearRotation->SetEnabled(false);
  tween::Shake(Camera, Vec3(0.2f), RoarTime);
  screamEffect.Show(Object());
  co_await RealSeconds(RoarTime);
  callBack();
  co_await RealSeconds(0.2f);
  UseBossCamera(false);
}

void BossCameraTransition::UseBossCamera(bool use) {
  usingBossCamera_ = use;
  Camera->SetActive(use);
  // The spawner is gone when the whole scene is being taken down.
  if (const Ref<ZombieSpawnManager> spawner = ZombieSpawnManager::Ins()) spawner->ActiveViewCamera(!use);
  BattlePorts::Get().EnableUICamera(!use);
}

}  // namespace barricade
