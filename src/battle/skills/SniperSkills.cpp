// The hero skills that are one heavy shot. Only templates name them.
#include "battle/skills/SoliderSkill.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Solider.h"
#include "battle/units/Zombie.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

void FireFromMuzzle(SceneObject& shot, Solider& solider) {
  shot.SetPosition(solider.bulletSpawnPos->Position());
  shot.SetRotation(solider.Object().Rotation());
  solider.SkillShootBackTween();
  SoundManager::Ins()->PlayMusicByType(MusicType::Snipe);
}

// Marks the soldier's target, then hits it alone.
class HeadShot : public SoliderSkill {
 public:
  static void Describe(Type<HeadShot>& type) { type.Field("effect", &HeadShot::effect); }

 private:
  Routine AttackEnemy() override {
    effect->SetActive(false);
    const Ref<Zombie> target = solider->FocusZombie;
    if (!target) co_return;
    ShowMark(target->Object().Position() + axis::Up);
    co_await RealSeconds(0.8f);
    RemoveMark();
    FireFromMuzzle(Object(), *solider);
    effect->SetActive(true);
    // A level that ends while the mark is shown takes its zombies along.
    if (target) Hit(*target);
    co_await Seconds(1);
    effect->SetActive(false);
  }

  void OnDisable() override {
    SoliderSkill::OnDisable();
    RemoveMark();
  }

  void ShowMark(Vec3 position) {
    mark_ = PoolManager::Take("Prefabs/Effect/Focus", position);
    mark_->LookAt(solider->Object().Position());
    mark_->SetLocalScale(Vec3(0.2f));
    tween::Scale(mark_, 0.1f, 0.2f);
  }

  void RemoveMark() {
    if (mark_ && PoolManager::Ins()) PoolManager::Ins()->Despawn(mark_);
    mark_ = nullptr;
  }

  Ref<SceneObject> effect;
  Ref<SceneObject> mark_;
};
REGISTER_COMPONENT(HeadShot);

// A slug that goes through every zombie in its line. Its template moves it.
class ArmourPiercing : public SoliderSkill, public ContactListener {
  Routine AttackEnemy() override {
    FireFromMuzzle(Object(), *solider);
    co_return;
  }

  void OnTriggerEnter(SceneObject& other) override {
    const Ref<Zombie> zombie = Zombie::Of(other);
    if (!zombie) return;
    // Unlike the other skills it goes by the soldier's stats of the moment.
    soliderDamage = static_cast<float>(solider->AttackPower());
    soliderHitRate = solider->HitRate();
    Hit(*zombie);
  }
};
REGISTER_COMPONENT(ArmourPiercing);

}  // namespace
}  // namespace barricade
