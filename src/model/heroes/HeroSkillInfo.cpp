/*
 * Creates, restores and changes a hero's active skill and passive slots. A save holds just the ID
 * and the rank of a skill, and loading looks its design row up again. The active skill climbs rank
 * by rank and renews its row, price and odds each time, while a passive slot swaps its skill for a
 * new random draw. Each slot points back to its hero, whose star unlocks it and whose stats it can
 * have recomputed.
 */
#include "model/heroes/HeroSkillInfo.h"

#include "client/platform/StatEvent.h"
#include "core/localization/LocalizedUtil.h"
#include "generated/text/Heroes.h"
#include "model/heroes/HeroInfo.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/tables/GameService.h"

namespace barricade {
namespace {

constexpr float GuideColdTime = 2;

const ActiveSkillData& DrawActiveSkill(RoleType roleType) {
  const GameService& game = Services::Game();
  const int skillID = game.RandomActionSkill(roleType);
  // The skill and the rank are drawn separately, so the table needs a row for each pair that can
  // come up.
  return game.GetActionSkillData(skillID, game.RandomSkillRank());
}

JObject SaveForm(int skillID, int rank) { return {{"SkillID", skillID}, {"Rank", rank}}; }

}  // namespace

ActionSkillInfo::ActionSkillInfo(const ActiveSkillData& data) : Data(data), SkillID(data.ID), Rank(data.Rank) {
  SetData();
}

ActionSkillInfo::ActionSkillInfo(RoleType roleType) : ActionSkillInfo(DrawActiveSkill(roleType)) {
  // Only a fresh draw is reported, since a saved skill is restored through the other constructor.
  StatEvent::HeroSkill.Trigger({{"Obtain", Utils::Numbered("ID:", SkillID)}});
}

ActionSkillInfo::ActionSkillInfo(const JToken& info)
    : ActionSkillInfo(Services::Game().GetActionSkillData(info["SkillID"].AsInt(), info["Rank"].AsInt())) {}

void ActionSkillInfo::UpSkill() {
  ++Rank;
  SetData();
}

void ActionSkillInfo::ToGuide(int skillID) {
  SkillID = skillID;
  SetData();
  // SetData overwrites Data, so the short cooldown comes after it, and a later SetData would bring
  // back the table's own.
  Data.ColdTime = GuideColdTime;
}

void ActionSkillInfo::SetData() {
  Data = Services::Game().GetActionSkillData(SkillID, Rank);
  const SkillRankData& step = Services::Game().GetSkillRankData(Rank);
  UpCost = Item(ItemType::IntensifyStone, step.Cost);
  Prob = step.Prob;
  SetQuality();
}

void ActionSkillInfo::SetQuality() {
  Quality = QualityOfStar(Rank);
  // IsMaxRank reads this count, so it has to follow every change of Rank.
  StarCount = StarWithinQuality(Rank);
}

JObject ActionSkillInfo::ToJson() const { return SaveForm(SkillID, Rank); }

PassiveSkillInfo::PassiveSkillInfo(const PassiveSkillData& data, RoleType roleType, HeroInfo& heroInfo, int index)
    : Data(data),
      SkillID(data.ID),
      Rank(data.Rank),
      RefreshCost(roleType, MiscConfig::Get().PassiveSkillRefreshCost),
      _heroInfo(&heroInfo),
      _index(index) {}

PassiveSkillInfo::PassiveSkillInfo(RoleType roleType, HeroInfo& heroInfo, int index)
    : PassiveSkillInfo(Services::Game().RandomPassiveSkill(), roleType, heroInfo, index) {}

PassiveSkillInfo::PassiveSkillInfo(const JToken& info, RoleType roleType, HeroInfo& heroInfo, int index)
    : PassiveSkillInfo(Services::Game().GetPassiveSkillData(info["SkillID"].AsInt(), info["Rank"].AsInt()), roleType,
                       heroInfo, index) {}

// Slots 1, 2 and 6 open at stars 1, 4 and 16. The star is read from the hero on each call, so an
// upgrade opens a slot without touching it.
bool PassiveSkillInfo::IsUnlock() const { return _heroInfo->StarLevel >= UnlockLevel(); }

std::string PassiveSkillInfo::UnlockDesc() const {
  const std::string star = Format("{0} {1}", QualityOfStar(UnlockLevel()), StarWithinQuality(UnlockLevel()));
  return LocalizedUtil::T(LString::UI_PASSIVESKILLLIST_REFRESHDATA, star);
}

void PassiveSkillInfo::RefreshSkill(bool refreshFightHero) {
  Data = Services::Game().RandomPassiveSkill();
  SkillID = Data.ID;
  Rank = Data.Rank;
  // Without the refresh, the hero's stats still carry the old skill until something else
  // recomputes them.
  if (refreshFightHero) _heroInfo->RefreshData();
}

// The slot's number is not saved: the hero numbers the slots by their order in the array, so that
// order must be kept.
JObject PassiveSkillInfo::ToJson() const { return SaveForm(SkillID, Rank); }

}  // namespace barricade
