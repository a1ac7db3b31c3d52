// The loose tuning numbers of the table "MiscConfig": `MiscConfig::Get().WorldUnlock`.
#pragma once

namespace barricade {

struct MiscConfig {
  static constexpr float CritDamage = 2.0f;

  // Reads the table on first use.
  static const MiscConfig& Get();
  // Reads it now, so that a bad table shows at start-up.
  static void Load() { Get(); }

  // The seconds of one grant of the double attack, by the equipment and research of this moment.
  static int DoubleAttackTime();

  MiscConfig();

  // Prices in spar.
  int LowEquipDrawOnce, LowEquipDrawFive, AdvanceEquipDrawOnce, AdvanceEquipDrawFive;
  int LowSparPerDiamond, AdvanceSparPerDiamond;
  // The step by which each advanced draw raises the weight of the grade SR.
  float SRProbAddEachTime;
  // A boss more than `BossDropSpaceLevel` below the highest level drops only this share.
  float BossDropAttenuationValue;
  int BossDropSpaceLevel;
  // The share of a draw's price that a surplus piece gives back.
  float EquipReturnSparRate;
  // Diamonds for a video on the main board, and also the price of a place in the bag.
  int AdReward;
  // Added to the offline coin rate for every ten levels.
  double LevelOfflineRate;
  int DoubleAttackUnlock, WorldUnlock;
  // The minutes of income in a coin box.
  int AwardOfflineMinute;
  // The percent chance that a used team skill is offered again for a video.
  int AdSkillProb;
  int MaxPackageCount, DefaultPackageCount;
  // In chips of the hero's role.
  int PassiveSkillRefreshCost;
  // Percent points gained after each failed upgrade of a hero's skill.
  int UpSkillLoseAddProb;
  float UpPropByPass50Level;
  int ShopRefreshMaxCount, ShopRandomAllCount;
  int UpSpinRateCost;
  float AddSpinRate;
  // The chance that a rebirth offers its stones a second time.
  float RebirthGetMoreRate;
};

}  // namespace barricade
