// The hero skills that are thrown at the soldier's target and strike all around it. Only templates name them.
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/skills/SoliderSkill.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Solider.h"
#include "battle/units/Zombie.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// A mortar shell, whose blast also spurs the soldier on.
class Bombard : public SoliderSkill {
 public:
  static void Describe(Type<Bombard>& type) { type.Field("explosionObj", &Bombard::explosionObj); }

 private:
  Routine AttackEnemy() override {
    // A reused object may still show its last blast. Hiding it first lets the activation below
    // start it again.
    explosionObj->SetActive(false);
    // The point is fixed at the throw. The shell lands 0.3 + 0.2 = 0.5 seconds later where the
    // target stood then, even if it has walked on or died.
    const std::optional<Vec3> point = TargetPoint();
    if (!point) co_return;
    Shoot("Prefabs/Effect/10001_Shoot");
    co_await Seconds(0.3f);
    Object().SetPosition(*point);
    co_await Seconds(0.2f);
    explosionObj->SetActive(true);
    Shake();
    HitAround(*point);
    // Comes after the hits and whether or not they struck anyone. This blast's own damage was
    // stored at the start, so the boost doesn't raise it.
    if (solider) solider->InfluenceByActiveSkill(BuffType::InfluencePower, skillData->BuffArgs, skillData->BuffTime);
  }

  Ref<SceneObject> explosionObj;
};
REGISTER_COMPONENT(Bombard);

// A falling drum that roots, and does no damage.
class Radiation : public SoliderSkill {
 public:
  static void Describe(Type<Radiation>& type) {
    type.Field("dropObj", &Radiation::dropObj).Field("explosionObj", &Radiation::explosionObj);
  }

 private:
  // Remembers the drum's place in the template once, before any run can have moved it.
  void OnCreate() override { dropObjPos = dropObj->LocalPosition(); }

  Routine AttackEnemy() override {
    dropObj->SetActive(false);
    explosionObj->SetActive(false);
    const std::optional<Vec3> point = TargetPoint();
    if (!point) co_return;
    Shoot("Prefabs/Effect/10004_Shoot");
    co_await Seconds(0.3f);
    Object().SetPosition(*point);
    // Puts the drum back at its starting place, or a reused one would begin where its last fall
    // ended.
    dropObj->SetLocalPosition(dropObjPos);
    dropObj->SetActive(true);
    co_await Seconds(0.7f);
    dropObj->SetActive(false);
    explosionObj->SetActive(true);
    // Zombies are looked up on landing, 0.3 + 0.7 = 1 second after the throw: one that has left
    // the spot goes free, and one that has walked in is rooted.
    for (const Ref<Zombie>& zombie : ZombieSpawnManager::Ins()->GetZombiesFromCanShootByPos(*point)) {
      zombie->LimitMove(skillData->BuffTime);
    }
  }

  Ref<SceneObject> dropObj;
  Ref<SceneObject> explosionObj;
  Vec3 dropObjPos{0, 0, 0};
};
REGISTER_COMPONENT(Radiation);

// A grenade.
class Explosive : public SoliderSkill {
 public:
  static void Describe(Type<Explosive>& type) { type.Field("explosion", &Explosive::explosion); }

 private:
  Routine AttackEnemy() override {
    explosion->SetActive(false);
    const std::optional<Vec3> point = TargetPoint();
    if (!point) co_return;
    Shoot("Prefabs/Effect/10005_Shoot");
    SoundManager::Ins()->PlayMusicByType(MusicType::Grenade);
    co_await Seconds(0.6f);
    Object().SetPosition(*point);
    explosion->SetActive(true);
    Shake();
    // The blast shows 0.6 seconds after the throw and the damage follows at 1.2, striking those
    // near the point at that later time.
    co_await Seconds(0.6f);
    HitAround(*point);
  }

  Ref<SceneObject> explosion;
};
REGISTER_COMPONENT(Explosive);

// Hurts and chills.
class Mine : public SoliderSkill {
 public:
  static void Describe(Type<Mine>& type) { type.Field("effect", &Mine::effect); }

 private:
  Routine AttackEnemy() override {
    effect->SetActive(false);
    const std::optional<Vec3> point = TargetPoint();
    if (!point) co_return;
    Shoot("Prefabs/Effect/10006_Shoot");
    co_await Seconds(0.6f);
    // Moved before the effect is switched on, so that it appears at the target and not where the
    // object was last.
    Object().SetPosition(*point);
    effect->SetActive(true);
    Shake();
    co_await Seconds(0.4f);
    // Goes through the zombies itself, as each needs the slowdown besides the hit. Both come 0.6 +
    // 0.4 = 1 second after the throw.
    for (const Ref<Zombie>& zombie : ZombieSpawnManager::Ins()->GetZombiesFromCanShootByPos(*point)) {
      Hit(*zombie);
      zombie->SlowDown(skillData->BuffTime);
    }
  }

  Ref<SceneObject> effect;
};
REGISTER_COMPONENT(Mine);

}  // namespace
}  // namespace barricade
