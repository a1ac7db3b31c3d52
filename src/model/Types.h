// The enumerations of the game's rules. Tables and saves hold their numbers or names, so neither may change.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace barricade {

// The chip of a role is 100 + its `RoleType`.
NAMED_ENUM(ItemType, Coin = 0, Diamond = 1, IntensifyStone = 2, LowSpar = 3, AdvanceSpar = 4, DrawTicket = 5,
           Chip1 = 101, Chip2 = 102, Chip3 = 103, Chip4 = 104, Chip5 = 105);

NAMED_ENUM(RoleType, None = -1, Warrior = 1, ArCher = 2, Mage = 3, Thief = 4, GunRider = 5);
NAMED_ENUM(HeroQuality, R = 1, SR = 2, SSR = 3);
// The qualities that a draw can give: R, SR, R or SR, any, SSR.
NAMED_ENUM(DrawCardType, S = 0, SR = 1, S_SR = 2, S_SSR = 3, SSR = 4);
// What a passive skill raises.
NAMED_ENUM(UpPropType, Attack = 1, Defense = 2, Crit = 3, ReduceCD = 4, AttackSpeed = 5, ResistCrit = 6, Hp = 7);

NAMED_ENUM(CharacterType, Monster = 0, Boss = 1, Solider = 3);
NAMED_ENUM(BuffType, None = 0, InfluencePower = 1, InfluenceAttackInterval = 2, InfluenceDefense = 3, InfluenceHit = 4,
           Paralysis = 5);

// The player's four team skills.
NAMED_ENUM(SkillType, Bomb = 1, ElectricBarrier = 2, Lurker = 3, Imprison = 4);
NAMED_ENUM(SkillState, CanOpen = 0, NotUnlock = 1, InCoolDown = 2);

NAMED_ENUM(ResearchType, None = -1, AddAttack = 0, Obstacle = 1, BreakThrough = 2, BreakThroughTime = 3,
           ShopRefreshTime = 4, DoubleAttackTime = 5, IntensifyStone = 6);

// The grade of a piece of equipment.
NAMED_ENUM(EquipLevel, D = 0, C = 1, B = 2, A = 3, S = 4, SR = 5, SSR = 6);
NAMED_ENUM(EquipGainType, Armor = 0, Life = 1, Attack = 2, EnemyDamage = 10, BossDamage = 11, Dodge = 20,
           CoinBoxReward = 21, Skill1Gain = 22, Skill2Gain = 23, Skill3Gain = 24, Skill4Gain = 25, ExploreReward = 30,
           BossDropReward = 31, AutoMergeTime = 32, DoubleAttackTime = 33, BreakCount = 34, NormalLevelCoinDrop = 40,
           Skill1Cold = 41, Skill2Cold = 42, Skill3Cold = 43, Skill4Cold = 44, UpgradeHeroCost = 50, OnlineReward = 51,
           LevelTaskReward = 52, SkillUpCost = 53, BuffCost = 54, AttackSpeed = 60, ExploreCount = 61,
           LevelTaskTarget = 62, OnlineRewardTime = 63, OfflineReward = 64);

// The events that daily tasks and achievements count.
NAMED_ENUM(TaskType, KillEnemy = 0, KillBoss = 1, PassLevel = 2, WatchAd = 3, UpgradeHero = 4, BreakThrough = 5);
NAMED_ENUM(TodayType, None = 0, SignDoubleReceive = 1, ShopFreeRefresh = 2);
NAMED_ENUM(DungeonsType, Coins = 1, AdvanceSpar = 2, Diamonds = 3, RankChips = 4);

NAMED_ENUM(OnlineBoxAwardType, Coin = 1, Diamond = 2, AutoMerge = 3, DoublePower = 4, LowSpar = 5, AdvanceSpar = 6,
           SkillStone = 7);
NAMED_ENUM(LuckyRewardType, Diamond = 1, Double = 2, Auto = 3, Coin = 4, LowSpar = 5, AdvanceSpar = 6);

// The tutorial's guides in order, then the three that celebrate a level and are never saved.
NAMED_ENUM(GuideType, None = -1, AllHeroFight = 0, ClickSkill = 1, HeroInit = 2, DrawGuide = 3, DeployGuide = 4,
           UpgradeGuide = 5, ClickShoot = 6, UnlockBarrier = 7, Complete = 8, Level1000Reward = 9, Level2000Reward = 10,
           Level3000Reward = 11);

// The roles that heroes have, in the order that screens list them.
inline constexpr RoleType HeroRoles[] = {RoleType::Warrior, RoleType::ArCher, RoleType::Mage, RoleType::Thief,
                                         RoleType::GunRider};

// Hero stars and skill ranks count from 1 and run through the qualities six at a time.
inline constexpr int StarsPerQuality = 6;
constexpr HeroQuality QualityOfStar(int level) { return static_cast<HeroQuality>((level - 1) / StarsPerQuality + 1); }
constexpr int StarWithinQuality(int level) { return (level - 1) % StarsPerQuality + 1; }

}  // namespace barricade
