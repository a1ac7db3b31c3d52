/*
 * Loads the hero tables and answers from them with computed stats, ranks, random picks and icons.
 * GetHeroData joins the role, hero and star rows with the progress of an owned hero and leaves the
 * arithmetic to HeroData. Load has to run before any look-up or pick.
 */
#include "model/heroes/HeroService.h"

#include "model/heroes/HeroInfo.h"

namespace barricade {
namespace {

bool Allows(DrawCardType drawType, HeroQuality quality) {
  switch (drawType) {
    case DrawCardType::S:
      return quality == HeroQuality::R;
    case DrawCardType::SR:
      return quality == HeroQuality::SR;
    case DrawCardType::S_SR:
      // The comparison relies on the qualities being ordered from R up to SSR.
      return quality <= HeroQuality::SR;
    case DrawCardType::S_SSR:
      return true;
    case DrawCardType::SSR:
      return quality == HeroQuality::SSR;
  }
  return false;
}

template <class Number>
SpritePtr Icon(const char* atlas, std::string_view prefix, Number number) {
  return Utils::GetSpriteByAtlas(atlas, Utils::Numbered(prefix, number));
}

}  // namespace

void HeroService::Load() {
  _heroRoleDict.Load(&CharacterParamData::RoleType);
  _advanceHeroData.Load(&AdvanceHeroData::ID);
  _starParamDict.Load(&StarParam::Level);
  _heroRanks = ReadTable<HeroRankData>("HeroRankData");
}

HeroData HeroService::GetHeroData(const HeroInfo& info) const {
  const AdvanceHeroData& hero = _advanceHeroData.At(info.HeroID);
  const float starParam = _starParamDict.At(info.StarLevel).Param;
  // The gain comes from the rank last stored in the hero, not from its kills, so the rank has to
  // be brought up to date first.
  return {_heroRoleDict.At(hero.RoleType), hero, info.Level, starParam, info.PassiveSkill, info.RankGain()};
}

int HeroService::GetRankLevel(int killEnemy) const {
  // Finds the first rank not yet earned and steps one back. With rows at 0, 100 and 500 kills, 250
  // kills stop at position 2 and give rank 1, while 500 run to the end and give rank 2. The rows
  // must rise in kills and start at 0, or a new hero would get -1.
  const auto unearned = std::ranges::find_if(_heroRanks, [&](const auto& rank) { return rank.EnemyCount > killEnemy; });
  return static_cast<int>(unearned - _heroRanks.begin()) - 1;
}

int HeroService::RandomHeroByRole(RoleType roleType) const {
  const auto heroes = _advanceHeroData.Where([&](const AdvanceHeroData& hero) { return hero.RoleType == roleType; });
  return Utils::RandomOne(heroes)->ID;
}

int HeroService::RandomStarLevel(DrawCardType drawType) const {
  // The draw type limits the quality, and the quality limits the stars, so a new hero can start at
  // any star within an allowed quality.
  const auto stars = _starParamDict.Where([&](const StarParam& star) { return Allows(drawType, star.Quality()); });
  return Utils::RandomOne(stars)->Level;
}

SpritePtr HeroService::GetDrawCardIcon(RoleType type) { return Icon("UI", "i_role_", type); }
SpritePtr HeroService::GetHeroIcon(int id) { return Icon("HeroIcon", "", id); }
SpritePtr HeroService::GetHeroSkillIcon(int skillId) { return Icon("SoliderSkills", "", skillId); }
SpritePtr HeroService::GetPassiveSkillIcon(int skillId) { return Icon("PassiveSkillIcon", "", skillId); }
SpritePtr HeroService::GetSkillIcon(SkillType type) { return Icon("UI", "i_skill_", type); }
SpritePtr HeroService::GetQualityIcon(HeroQuality quality) { return Icon("Quality", "i_quality_", quality); }
SpritePtr HeroService::GetRankIcon(int level) { return Icon("Quality", "lv_", level); }

}  // namespace barricade
