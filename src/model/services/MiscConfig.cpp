/*
 * Turns the key and value rows of one design table into the fields of a config object. The
 * constructor gathers the rows into one object first and then looks up each field by its key, so
 * the order of rows in the table does not matter. `DoubleAttackTime` uses none of these fields: it
 * asks two services at each call.
 */
#include "model/services/MiscConfig.h"

#include "engine/base/Global.h"
#include "engine/base/Math.h"
#include "model/services/Loading.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "model/upgrades/ResearchService.h"

namespace barricade {
namespace {

constexpr const char* Table = "MiscConfig";

JObject ReadValues() {
  JObject values;
  ForEachRow(Table, [&](const JToken& row) {
    const std::string key = row["Key"].AsString();
    // Tested before the add, so that neither of two rows with one key wins silently. Two rows
    // "AdReward" stop the load with "AdReward is given twice", which `ReadingTable` turns into a
    // `LoadError` that begins with the table.
    if (values.Contains(key)) throw std::invalid_argument(key + " is given twice");
    values.Add(key, row["Value"]);
  });
  return values;
}

}  // namespace

const MiscConfig& MiscConfig::Get() { return Global<MiscConfig>(); }

// Works only once the equipment and research services are in their slots, as an empty slot throws.
// Each share is saturated to an int before the two are added.
int MiscConfig::DoubleAttackTime() {
  return Saturate(Services::Equip().GetGainValue(EquipGainType::DoubleAttackTime, false)) +
         Saturate(Services::Research().GetValue(ResearchType::DoubleAttackTime));
}

MiscConfig::MiscConfig() {
  // The fields have no defaults. An error in here leaves the constructor, so no half-filled config
  // can be used.
  ReadingTable(Table, [this] {
    const JObject values = ReadValues();
    LowEquipDrawOnce = values["LowEquipDrawOnce"].AsInt();
    LowEquipDrawFive = values["LowEquipDrawFive"].AsInt();
    AdvanceEquipDrawOnce = values["AdvanceEquipDrawOnce"].AsInt();
    AdvanceEquipDrawFive = values["AdvanceEquipDrawFive"].AsInt();
    LowSparPerDiamond = values["LowSparPerDiamond"].AsInt();
    AdvanceSparPerDiamond = values["AdvanceSparPerDiamond"].AsInt();
    SRProbAddEachTime = values["SRProbAddEachTime"].AsFloat();
    BossDropAttenuationValue = values["BossDropAttenuationValue"].AsFloat();
    BossDropSpaceLevel = values["BossDropSpaceLevel"].AsInt();
    EquipReturnSparRate = values["EquipReturnSparRate"].AsFloat();
    AdReward = values["AdReward"].AsInt();
    LevelOfflineRate = values["LevelOfflineRate"].AsDouble();
    DoubleAttackUnlock = values["DoubleAttackUnlock"].AsInt();
    WorldUnlock = values["WorldUnlock"].AsInt();
    AwardOfflineMinute = values["AwardOfflineMinute"].AsInt();
    AdSkillProb = values["AdSkillProb"].AsInt();
    MaxPackageCount = values["MaxPackageCount"].AsInt();
    DefaultPackageCount = values["DefaultPackageCount"].AsInt();
    PassiveSkillRefreshCost = values["PassiveSkillRefreshCost"].AsInt();
    UpSkillLoseAddProb = values["UpSkillLoseAddProb"].AsInt();
    UpPropByPass50Level = values["UpPropByPass50Level"].AsFloat();
    ShopRefreshMaxCount = values["ShopRefreshMaxCount"].AsInt();
    ShopRandomAllCount = values["ShopRandomAllCount"].AsInt();
    UpSpinRateCost = values["UpSpinRateCost"].AsInt();
    AddSpinRate = values["AddSpinRate"].AsFloat();
    RebirthGetMoreRate = values["RebirthGetMoreRate"].AsFloat();
  });
}

}  // namespace barricade
