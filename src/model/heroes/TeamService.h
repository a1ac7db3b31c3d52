// The player's teams, of which the active one fights.
#pragma once

#include <array>
#include <vector>

#include "model/heroes/TeamPlaceInfo.h"
#include "model/services/IService.h"
#include "model/services/Loading.h"

namespace barricade {

class TeamService : public IService {
 public:
  static constexpr int TeamPlaceCount = 6;

  void Load() override;
  void Save() const override;

  // Throws for a team that does not exist.
  std::array<TeamPlaceInfo*, TeamPlaceCount> GetPlacesByTeam(int teamId);
  const std::vector<TeamPlaceInfo*>& AllPlace() const { return places_.All(); }
  std::vector<TeamPlaceInfo*> UnlockPlace() const;
  // The first open, empty place of any team; null when there is none.
  TeamPlaceInfo* AnyNoHeroPlace() const;

  // The heroes in a team's open places, in order.
  std::vector<HeroPtr> PlaceHero(int teamId);
  std::vector<HeroPtr> CurPlaceHero() { return PlaceHero(CurrentActiveTeam); }

  // The active team has room, and the bag has someone for it.
  bool HaveEmptyPlace();
  bool CheckHaveCanUpgrade();

  // Opens the first place that the highest level has earned, and no more.
  void CheckUnlock();
  // Makes that team the active one; false, with nothing changed, if it has no hero.
  bool DeployTeam(int teamId);
  // Sends the active team into battle, reviving its dead.
  void LoadTeam();
  void RefreshHeroData();

  int CurrentActiveTeam = 0;

 private:
  // By their `Index`.
  KeyedRows<int, TeamPlaceInfo> places_{"TeamData"};
};

}  // namespace barricade
