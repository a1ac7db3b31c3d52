// One of a team's six places, which lasts for the whole run.
#pragma once

#include "model/heroes/HeroInfo.h"

namespace barricade {

struct TeamPlaceData {
  explicit TeamPlaceData(const JToken& row);

  // A video, not diamonds, opens it early.
  bool ByAd() const { return DiamondCost == -1; }

  // Counted through all teams.
  int Index;
  int TeamId;
  // It opens once the highest level is above this.
  int UnlockLevel;
  int DiamondCost;
};

class TeamPlaceInfo : public IToJson {
 public:
  // Takes the saved hero from the bag.
  TeamPlaceInfo(const JToken& info, const TeamPlaceData& data);
  TeamPlaceInfo(const TeamPlaceInfo&) = delete;
  TeamPlaceInfo& operator=(const TeamPlaceInfo&) = delete;

  bool HaveHero() const { return HeroInfo != nullptr; }
  // It belongs to the active team.
  bool IsCurrent() const;
  // True if this very call opened it.
  bool CheckUnlock();
  void Unlock() { IsUnlock = true; }
  // For the hero itself: everyone else goes through its `SetTeam` and `RemoveTeam`.
  void SetHero(HeroPtr info) { HeroInfo = std::move(info); }

  // Below 0 if this one comes first: open places, then locked ones by their level.
  int CompareTo(const TeamPlaceInfo& other) const;
  JObject ToJson() const override;

  TeamPlaceData Data;
  HeroPtr HeroInfo;
  bool IsUnlock;
};

}  // namespace barricade
