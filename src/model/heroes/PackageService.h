// The bag: all the heroes that the player owns.
#pragma once

#include <set>
#include <vector>

#include "model/heroes/HeroInfo.h"
#include "model/services/IService.h"

namespace barricade {

class PackageService : public IService {
 public:
  void Load() override;
  void Save() const override;

  // These two ignore the capacity: ask `CanAddHero` first. Without a role, any role.
  HeroPtr AddHeroByRandom(DrawCardType drawType);
  HeroPtr AddHeroByRandom(RoleType roleType, DrawCardType drawType);
  // Unless `init`, its role is marked as having something new.
  void AddHeroByInfo(HeroPtr heroInfo, bool init);
  // For `HeroInfo::Remove`, which frees the hero's place first.
  void RemoveHero(const HeroInfo& info);

  // Throws when there is none.
  HeroPtr GetHeroByIndex(int index) const;
  // Those in a team first, then by stars, then by level.
  std::vector<HeroPtr> GetInfoByRole(RoleType type) const;
  int GetInTeamCount(RoleType type) const;
  // Some hero holds no place.
  bool HaveCanInTeam() const;
  // The first role that has a hero, and the first whose oldest hero is not fighting; both fall back on Warrior.
  RoleType AnyOwnRole() const;
  RoleType AnyCanFightRole() const;

  int NowHeroCount() const { return static_cast<int>(_allHeroInfo.size()); }
  bool CanAddHero() const { return NowHeroCount() < PackageCount; }
  bool CanAdd10Hero() const { return NowHeroCount() + 9 < PackageCount; }
  bool IsMaxPackage() const;
  void UnlockPackageCount(int count) { PackageCount += count; }

  // The capacity.
  int PackageCount = 0;
  // The roles that got a hero in this run. Screens take a role out once it was seen.
  std::set<RoleType> GetNewSet;

 private:
  std::vector<HeroPtr> OfRole(RoleType type) const;

  // Oldest first. A bag holds a hundred at most, so every question is answered by a walk.
  std::vector<HeroPtr> _allHeroInfo;
  // The last one given out.
  int _heroIndex = 0;
};

}  // namespace barricade
