// The resource paths of the battle's templates, and the tags by which its trigger volumes know each other.
#pragma once

#include <string>

namespace barricade {

namespace PrefabsPath {

// Gives the path strings that `LoadPrefab` takes, and the tag names. Paths that depend on an id or
// a level are joined by functions, and the others are fixed text. Nothing here checks that a
// template exists, so a wrong id shows up only when the path is loaded.
inline std::string GetBullet() { return "Prefabs/Bullets/Bullet"; }
inline std::string GetPlaneBullet() { return "Prefabs/Bullets/Bullet_plane"; }
inline std::string GetCannonBullet() { return "Prefabs/Bullets/Bullet_cannon"; }
inline std::string GetExplosion() { return "Prefabs/Explosion/ExplosionNormal"; }
// Level 3 gives "Prefabs/Barrier/Barrier_3". The level has no upper bound here, so each level that
// research can reach needs a template of its own, or `LoadPrefab` throws.
inline std::string GetBarrier(int level) { return "Prefabs/Barrier/Barrier_" + std::to_string(level); }
inline std::string GetZombieMonster(int id) { return "Prefabs/Zombies/Monster/" + std::to_string(id); }
// Monsters and bosses have separate folders, so the same id names two different templates in the
// two functions.
inline std::string GetZombieBoss(int id) { return "Prefabs/Zombies/Boss/" + std::to_string(id); }
inline std::string GetSolider(int id) { return "Prefabs/Solider/" + std::to_string(id); }
inline std::string GetActiveSkillPrefab(int id) { return "Prefabs/ActiveSkill/" + std::to_string(id); }
// Built on the skill's own path: id 4 gives "Prefabs/ActiveSkill/4_Exp", and a change of the
// folder moves both.
inline std::string GetActiveSkillEffectPrefab(int id) { return GetActiveSkillPrefab(id) + "_Exp"; }

// A constant in spite of its name, so it is used without parentheses.
inline constexpr char GetBarrierExplosion[] = "Prefabs/Explosion/BarrierExplosion";
inline constexpr char CharacterHpPrefab[] = "Prefabs/Solider/CharacterHp";
inline constexpr char SkillEffectBomb[] = "Prefabs/Skill/Bomb";
inline constexpr char SkillEffectLurker[] = "Prefabs/Skill/Lurker";
inline constexpr char SkillEffectElectricBarrier[] = "Prefabs/Skill/ElectricBarrier";
inline constexpr char SkillEffectLimit[] = "Prefabs/Skill/Limit";
inline constexpr char ZombieShadow[] = "Prefabs/Zombies/ZombieShadow";
inline constexpr char BlackHoleEffect[] = "Prefabs/Effect/BlackHole";
inline constexpr char BlackHoleRebirthEffect[] = "Prefabs/Effect/BlackHoleRebirth";
inline constexpr char ZombieDeadBody[] = "Prefabs/Explosion/zombiebody";
inline constexpr char ZombieExplosionBloody[] = "Prefabs/Explosion/ExplosionBloody";
inline constexpr char BossExplosionBloody[] = "Prefabs/Explosion/BossExplosionBloody";
inline constexpr char ZombieDamageEffect[] = "Prefabs/Effect/ZombieDamage";

}  // namespace PrefabsPath

namespace ConstantTags {

// Compare these as strings: `==` between two char arrays or pointers compares addresses.
inline constexpr char Zombie[] = "Zombie";
inline constexpr char FireArea[] = "FireArea";
// `Barrier` and `Zombie` are also classes of the enclosing namespace, so write these with
// `ConstantTags::` in front.
inline constexpr char Barrier[] = "Barrier";
inline constexpr char ZombieAttackArea[] = "ZombieAttackArea";
inline constexpr char Ground[] = "Ground";

}  // namespace ConstantTags

}  // namespace barricade
