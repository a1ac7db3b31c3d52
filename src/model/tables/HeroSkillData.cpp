/*
 * Builds the skill rows from JSON and makes their texts from localized entries. A text is looked
 * up by the skill's ID at each call and not kept in the row. The rank is not part of the key, so
 * all ranks of a skill share one description and differ only in the numbers put into it.
 */
#include "model/tables/HeroSkillData.h"

#include "core/localization/LocalizedUtil.h"
#include "model/services/Utils.h"

namespace barricade {

ActiveSkillData::ActiveSkillData(const JToken& row)
    : ID(row["ID"].AsInt()),
      Rank(row["Rank"].AsInt()),
      ColdTime(row["ColdTime"].AsFloat()),
      DamageArgs(row["DamageArgs"].AsFloat()),
      CritRate(row["CritRate"].AsFloat()),
      BuffType(row["BuffType"].AsEnum<barricade::BuffType>()),
      BuffArgs(row["BuffArgs"].AsFloat()),
      BuffTime(row["BuffTime"].AsFloat()),
      RoleType(row["RoleType"].AsEnum<barricade::RoleType>()) {}

std::string ActiveSkillData::Name() const { return LocalizedUtil::T(Utils::Numbered("ActionSkillName_", ID)); }

std::string ActiveSkillData::Desc() const {
  // The arguments go in the order damage, buff, time, which the localized text has to follow. The
  // buff loses its sign, so -0.3 is passed as 30 and the wording has to say that it lowers
  // something.
  return LocalizedUtil::T(Utils::Numbered("ActionSkillDesc_", ID), Utils::ToPercent(DamageArgs),
                          Utils::ToPercent(std::abs(BuffArgs)), BuffTime);
}

PassiveSkillData::PassiveSkillData(const JToken& row)
    : ID(row["ID"].AsInt()),
      Rank(row["Rank"].AsInt()),
      Weight(row["Weight"].AsInt()),
      Property(row["Property"].AsEnum<UpPropType>()),
      AddArgs(row["AddArgs"].AsFloat()) {}

std::string PassiveSkillData::Name() const { return LocalizedUtil::T(Utils::Numbered("PassiveSkillName_", ID)); }

std::string PassiveSkillData::Desc() const {
  // The sign is kept here: 0.15 is passed as 15.
  return LocalizedUtil::T(Utils::Numbered("PassiveSkillDesc_", ID), Utils::ToPercent(AddArgs));
}

// `Weight` serves the draw in GameService::RandomSkillRank and has no part in the step up, which
// `Prob` describes.
SkillRankData::SkillRankData(const JToken& row)
    : Level(row["Level"].AsInt()),
      Cost(row["Cost"].AsInt()),
      Prob(row["Prob"].AsInt()),
      Weight(row["Weight"].AsInt()) {}

}  // namespace barricade
