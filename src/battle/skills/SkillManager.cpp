/*
 * Turns a skill request into effects on the battlefield. Team skills are chosen by type, placed
 * under the view's skill anchor, and act on the zombies that can be shot or on those that touch
 * them. Their damage comes from the squad's summed attack power. A hero's skill takes another
 * path: its object is taken from the pool, kept inactive while an icon pops up, then started for
 * its soldier.
 */
#include "battle/skills/SkillManager.h"

#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/hud/SoliderReleaseAction.h"
#include "battle/skills/ElectricBarrier.h"
#include "battle/skills/SoliderSkill.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Solider.h"
#include "battle/units/SoliderManager.h"
#include "battle/units/Zombie.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "model/upgrades/SkillData.h"

namespace barricade {
namespace {

constexpr int Blasts = 5;
constexpr float BlastInterval = 0.25f;

// The callers use this as a factor: a gain of 1.2 turns 5 seconds into 6.
float Gain(EquipGainType type) { return Services::Equip().GetGainValue(type, true); }

// Soldiers with 10, 20 and 30 give 60; an empty squad gives 0. Casters call it once, so later
// changes in the squad don't alter a skill already released.
float SquadPower() {
  float total = 0;
  for (const Ref<Solider>& solider : SoliderManager::Ins()->GetAllSoliderInArea()) {
    total += static_cast<float>(solider->AttackPower());
  }
  return total;
}

// A copy, as a zombie that dies leaves the spawner's list at once.
ZombieSpawnManager::Zombies ShootableZombies() { return ZombieSpawnManager::Ins()->GetAllCanShootZombie(); }

Ref<SceneObject> PlaceEffect(const std::string& path) {
  return LoadPrefab(path)->Clone(SceneView::Current().ActiveSkillPos);
}

// A field that holds every zombie now in sight, in one way or another, for `time`.
void CastField(const char* path, MusicType sound, float time, void (Zombie::*hold)(float)) {
  PlaceEffect(path)->DestroyAfter(time);
  SoundManager::Ins()->PlayMusicByType(sound);
  // Only the zombies of this moment are held. One that comes into sight later walks on, though the
  // effect is still showing.
  for (const Ref<Zombie>& zombie : ShootableZombies()) ((*zombie).*hold)(time);
}

}  // namespace

REGISTER_COMPONENT(SkillManager);

void SkillManager::UseSkill(const SkillData& skillData) {
  // There is no default case: a value that matches none leaves the switch and reaches the throw.
  switch (skillData.Type) {
    case SkillType::Bomb:
      return ReleaseAttackSkill(skillData);
    case SkillType::ElectricBarrier:
      return ReleaseElectricBarrier(skillData);
    case SkillType::Lurker:
      return ReleaseLurker(skillData);
    case SkillType::Imprison:
      return ReleaseLimit(skillData);
  }
  throw std::out_of_range("There is no team skill " + EnumName(skillData.Type));
}

void SkillManager::ReleaseAttackSkill(const SkillData& skillData) {
  // This is the damage of one blast. A squad power of 100, a parameter of 2 and a gain of 1.5 make
  // 300, so a zombie in sight for all five blasts is dealt 1500.
  StartRoutine(AttackEffect(SquadPower() * skillData.Param * Gain(EquipGainType::Skill1Gain)));
}

Routine SkillManager::AttackEffect(float damage) {
  const Ref<SceneObject> bomb = PlaceEffect(PrefabsPath::SkillEffectBomb);
  for (int blast = 0; blast < Blasts; ++blast) {
    const float x = Random::Range(-3.0f, 3.0f);
    // The random spot is for show only: the loop below hurts every shootable zombie, near the
    // blast or not.
    bomb->SetLocalPosition({x, 0, Random::Range(-3.0f, 6.0f)});
    // Asked again for each blast, so zombies that have come into sight since the last one are hit
    // too.
    for (const Ref<Zombie>& zombie : ShootableZombies())
      zombie->Hurt(Saturate(damage), IHurt::Always, IHurt::Never, 1, false);
    SoundManager::Ins()->PlayMusicByType(MusicType::Bomb);
    SceneView::Current().SharkView({0.5f, 0.5f, 0}, 0.2f);
    co_await Seconds(BlastInterval);
  }
  co_await NextFrame();
  bomb->DestroyAfter(0.5f);
}

void SkillManager::ReleaseElectricBarrier(const SkillData& skillData) {
  const Ref<ElectricBarrier> fence = PlaceEffect(PrefabsPath::SkillEffectElectricBarrier)->Get<ElectricBarrier>();
  SoundManager::Ins()->PlayMusicByType(MusicType::Flame);
  // The gain lengthens the fence's life here; it doesn't raise the damage, as it does for the
  // bomb.
  fence->Init(Saturate(SquadPower() * skillData.Param), skillData.Time * Gain(EquipGainType::Skill2Gain));
}

void SkillManager::ReleaseLurker(const SkillData& skillData) {
  const float time = skillData.Time * Gain(EquipGainType::Skill3Gain);
  CastField(PrefabsPath::SkillEffectLurker, MusicType::Freeze, time, &Zombie::SlowDown);
}

void SkillManager::ReleaseLimit(const SkillData& skillData) {
  const float time = skillData.Time * Gain(EquipGainType::Skill4Gain);
  CastField(PrefabsPath::SkillEffectLimit, MusicType::Thunder, time, &Zombie::LimitMove);
}

void SkillManager::ClearScreenZombies() { PlaceEffect("Prefabs/Skill/ThunderClearScreen")->DestroyAfter(1.5f); }

Ref<SoliderSkill> SkillManager::SoliderReleaseSkill(const ActiveSkillData& skillData, Solider& solider) {
  PoolManager::Take("ReleaseSkill").Get<SoliderReleaseAction>()->Init(skillData.ID, solider.Object().Position());
  Ref<SoliderSkill> skill = PoolManager::Take(PrefabsPath::GetActiveSkillPrefab(skillData.ID)).Get<SoliderSkill>();
  // Disabling also clears any soldier the skill had, so until it is started it belongs to nobody.
  skill->Object().SetActive(false);
  BattlePorts::Get().PlaySfx("Audio/Skill_" + std::to_string(skillData.ID));
  // The data is captured by copy because the caller's reference may not last for 0.4 seconds. If
  // the soldier is gone by then, the skill returns to the pool without having started.
  Invoke([skill, skillData,
          caster = Ref<Solider>(solider)] { caster ? skill->InitSkill(skillData, *caster) : skill->Recycle(); },
         0.4f);
  return skill;
}

}  // namespace barricade
