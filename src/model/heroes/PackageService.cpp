/*
 * Keeps the owned heroes in one list, in the order they were added, and answers questions by
 * walking it. A new hero takes its number from a counter that is saved along with the list, so
 * that the number still names the same hero in a later run. Team places save that number and look
 * the hero up here while they load, so the bag has to be loaded before the teams.
 */
#include "model/heroes/PackageService.h"

#include "client/host/Defines.h"
#include "model/heroes/ShopService.h"
#include "model/services/MiscConfig.h"

namespace barricade {

void PackageService::Load() {
  ReadSave(Defines::HeroPackageInfo, [this](const JToken& saved) {
    _heroIndex = saved[Defines::PackageHeroIndex].OptInt();
    PackageCount = saved[Defines::PackageCount].OptInt(MiscConfig::Get().DefaultPackageCount);
    // Heroes of the wrong form must fail the load: taken for none, they would be saved over.
    const JToken heroes = saved[Defines::HeroInfo];
    if (heroes.IsNone()) return;
    // Passing true for `init` keeps heroes from the save out of `GetNewSet`.
    for (const JToken& hero : heroes.AsArray()) AddHeroByInfo(std::make_shared<HeroInfo>(hero), true);
  });
}

void PackageService::Save() const {
  Utils::SaveJson(Defines::HeroPackageInfo, JObject{{Defines::HeroInfo, JArray::From(_allHeroInfo)},
                                                    {Defines::PackageCount, PackageCount},
                                                    {Defines::PackageHeroIndex, _heroIndex}});
}

HeroPtr PackageService::AddHeroByRandom(DrawCardType drawType) {
  return AddHeroByRandom(DrawCardInfo::RandomRoleType(), drawType);
}

HeroPtr PackageService::AddHeroByRandom(RoleType roleType, DrawCardType drawType) {
  // The counter holds the last number used: at 7, the new hero gets 8 and 8 is what gets saved.
  // Removing a hero does not lower it, so a number is not given out twice.
  HeroPtr hero = std::make_shared<HeroInfo>(++_heroIndex, roleType, drawType);
  AddHeroByInfo(hero, false);
  return hero;
}

void PackageService::AddHeroByInfo(HeroPtr heroInfo, bool init) {
  // Has to come before the push, which moves the pointer away and leaves `heroInfo` null.
  if (!init) GetNewSet.insert(heroInfo->Data.RoleType);
  _allHeroInfo.push_back(std::move(heroInfo));
}

void PackageService::RemoveHero(const HeroInfo& info) {
  // Compares addresses, so only this very object goes, and nothing happens if the bag lacks it.
  // The bag's pointer may be the last one, so `info` must not be used afterwards.
  std::erase_if(_allHeroInfo, [&](const HeroPtr& hero) { return hero.get() == &info; });
}

HeroPtr PackageService::GetHeroByIndex(int index) const {
  // Searches by the hero's own number, not by its position; the two drift apart once a hero is
  // removed.
  const auto found = std::ranges::find(_allHeroInfo, index, &HeroInfo::Index);
  if (found == _allHeroInfo.end())
    throw std::out_of_range(fmt::format("the saved \"{}\" holds no hero {}", Defines::HeroPackageInfo, index));
  return *found;
}

std::vector<HeroPtr> PackageService::GetInfoByRole(RoleType type) const {
  std::vector<HeroPtr> heroes = OfRole(type);
  // Compared from left to right, greatest first: a one-star hero in a team comes before a
  // five-star hero without one. The sort is stable, so equals stay oldest first.
  const auto standing = [](const HeroPtr& hero) { return std::tuple(hero->AtTeam(), hero->StarLevel, hero->Level); };
  std::ranges::stable_sort(heroes, std::greater(), standing);
  return heroes;
}

int PackageService::GetInTeamCount(RoleType type) const {
  return static_cast<int>(std::ranges::count_if(OfRole(type), &HeroInfo::AtTeam));
}

// An empty bag gives false, because `all_of` holds for an empty range.
bool PackageService::HaveCanInTeam() const { return !std::ranges::all_of(_allHeroInfo, &HeroInfo::AtTeam); }

RoleType PackageService::AnyOwnRole() const {
  for (const RoleType role : HeroRoles) {
    if (!OfRole(role).empty()) return role;
  }
  return RoleType::Warrior;
}

RoleType PackageService::AnyCanFightRole() const {
  for (const RoleType role : HeroRoles) {
    const std::vector<HeroPtr> heroes = OfRole(role);
    if (!heroes.empty() && !heroes.front()->IsFight()) return role;
  }
  return RoleType::Warrior;
}

bool PackageService::IsMaxPackage() const { return PackageCount >= MiscConfig::Get().MaxPackageCount; }

std::vector<HeroPtr> PackageService::OfRole(RoleType type) const {
  // Works on a copy, so callers may sort or filter the result without disturbing the bag's order.
  // Only the pointers are copied; the heroes are shared.
  std::vector<HeroPtr> heroes = _allHeroInfo;
  std::erase_if(heroes, [&](const HeroPtr& hero) { return hero->Data.RoleType != type; });
  return heroes;
}

}  // namespace barricade
