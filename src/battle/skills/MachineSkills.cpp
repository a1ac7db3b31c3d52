// The hero skills that call in a machine which fires bullets of its own. Only templates name them.
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/skills/SoliderSkill.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Bullet.h"
#include "battle/units/Solider.h"
#include "battle/units/Zombie.h"
#include "engine/reflect/Type.h"
#include "engine/render/particles/ParticleSystem.h"

namespace barricade {
namespace {

// A drone that starts behind the soldier and strafes the ground ahead of it. Its template moves it and ends it.
class Robot : public SoliderSkill {
 public:
  static void Describe(Type<Robot>& type) { type.Field("bulletPos", &Robot::bulletPos); }

 private:
  Routine AttackEnemy() override {
    const Ref<SceneObject> standPoint = solider->Object().Parent();
    Object().SetPosition(standPoint->Position() + standPoint->Forward() * 5.0f);
    // The heading comes from the view's skill anchor, so it doesn't depend on where the soldier is
    // aiming.
    Object().SetRotation(SceneView::Current().ActiveSkillPos->Rotation());
    // The wait sits in the loop's step, so the first volley is fired at once and the next ones 0.1
    // seconds apart. The loop has no exit of its own.
    for (;; co_await Seconds(0.1f)) {
      for (const Ref<SceneObject>& muzzle : bulletPos) {
        // The damage and hit rate are those stored when the skill began, and the critical rate is
        // the skill's own. The battery below reads all three from the soldier instead.
        Bullet::Take(PrefabsPath::GetPlaneBullet(), muzzle->Position(), FromEuler({40, -90, 0}))
            .Init(Saturate(soliderDamage), soliderHitRate, skillData->CritRate, solider);
      }
    }
  }

  std::vector<Ref<SceneObject>> bulletPos;
};
REGISTER_COMPONENT(Robot);

// A turret that unfolds beside the soldier and picks its own targets for three seconds.
class Battery : public SoliderSkill {
 public:
  static void Describe(Type<Battery>& type) {
    type.Field("cannon", &Battery::cannon)
        .Field("cannonTurret", &Battery::cannonTurret)
        .Field("shootPos", &Battery::shootPos)
        .Field("dust", &Battery::dust);
  }

 private:
  static constexpr float UnfoldTime = 0.5f;
  static constexpr float ShotInterval = 0.2f;
  // 15 shots at 0.2 seconds make the three seconds of fire. With dust, unfolding and folding a
  // full run takes 0.2 + 0.5 + 3 + 0.5 = 4.2 seconds.
  static constexpr int Shots = 15;

  Routine AttackEnemy() override {
    _focusZombie = nullptr;
    // The object is reused, and a run cut short can leave a scale tween behind that would
    // overwrite the zero set next.
    tween::Kill(cannon);
    cannon->SetLocalScale(Vec3(0));
    shootPos->SetActive(false);
    Object().SetPosition(solider->Object().Position());
    dust->Play();
    co_await Seconds(0.2f);
    tween::Scale(cannon, 0.3f, UnfoldTime);
    co_await Seconds(UnfoldTime);

    // A turn without a target counts as well, so the turret leaves on time even on an empty field.
    for (int shot = 0; shot < Shots; ++shot) {
      ShootOnce();
      co_await Seconds(ShotInterval);
    }

    shootPos->SetActive(false);
    dust->Play();
    tween::Scale(cannon, 0, UnfoldTime);
    co_await Seconds(UnfoldTime);
    Recycle();
  }

  // Stays on one zombie for as long as it remains a valid target, and only then looks for the
  // nearest one to the turret.
  void ShootOnce() {
    if (!Zombie::IsTarget(_focusZombie))
      _focusZombie = ZombieSpawnManager::Ins()->GetNearZombieToShoot(Object().Position());
    // The muzzle object is shown only while there is something to shoot at.
    shootPos->SetActive(static_cast<bool>(_focusZombie));
    if (!_focusZombie) return;
    const Vec3 target = _focusZombie->Object().Position();
    // The shot doesn't wait for this turn to finish: the bullet is given the target point itself.
    tween::LookAt(cannonTurret, target, 0.1f);
    Bullet& bullet = Bullet::Take(PrefabsPath::GetCannonBullet(), shootPos->Position());
    bullet.SetTarget(target);
    // Read anew for each shot, so a change in the soldier's stats counts from the next bullet on.
    bullet.Init(solider->AttackPower(), solider->HitRate(), solider->CritChance(), solider);
    SoundManager::Ins()->PlayMusicByType(MusicType::BatteryShoot);
  }

  Ref<SceneObject> cannon;
  Ref<SceneObject> cannonTurret;
  Ref<SceneObject> shootPos;
  Ref<ParticleSystem> dust;
  Ref<Zombie> _focusZombie;
};
REGISTER_COMPONENT(Battery);

}  // namespace
}  // namespace barricade
