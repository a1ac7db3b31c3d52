/*
 * Ties a place to its hero and its lock, and turns both into saved values and back. Only the
 * hero's number is saved, so loading needs a filled bag: `GetHeroByIndex` throws for a number that
 * it does not hold.
 */
#include "model/heroes/TeamPlaceInfo.h"

#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"

namespace barricade {
namespace {

constexpr int NoHero = -1;

}  // namespace

// Integer division finds the team: with six places each, index 13 is in team 2. Members are
// initialised in the order of their declaration, so `Index` must stay declared before `TeamId`.
TeamPlaceData::TeamPlaceData(const JToken& row)
    : Index(row["Index"].AsInt()),
      TeamId(Index / TeamService::TeamPlaceCount),
      UnlockLevel(row["UnlockLevel"].AsInt()),
      DiamondCost(row["DiamondCost"].AsInt()) {}

TeamPlaceInfo::TeamPlaceInfo(const JToken& info, const TeamPlaceData& data)
    : Data(data), IsUnlock(info["IsUnlock"].OptBool()) {
  const int heroIndex = info["HeroIndex"].OptInt(NoHero);
  if (heroIndex >= 0) Services::Package().GetHeroByIndex(heroIndex)->SetTeam(*this, true);
  CheckUnlock();
}

bool TeamPlaceInfo::IsCurrent() const { return Data.TeamId == Services::Team().CurrentActiveTeam; }

bool TeamPlaceInfo::CheckUnlock() {
  if (IsUnlock) return false;
  // The comparison is strict: a place with level 10 opens at a highest level of 11.
  IsUnlock = Data.UnlockLevel < Services::Common().MaxLevel();
  return IsUnlock;
}

int TeamPlaceInfo::CompareTo(const TeamPlaceInfo& other) const {
  if (IsUnlock != other.IsUnlock) return IsUnlock ? -1 : 1;
  return IsUnlock ? 0 : std::clamp(Data.UnlockLevel - other.Data.UnlockLevel, -1, 1);
}

JObject TeamPlaceInfo::ToJson() const {
  return {{"IsUnlock", IsUnlock}, {"HeroIndex", HeroInfo ? HeroInfo->Index : NoHero}};
}

}  // namespace barricade
