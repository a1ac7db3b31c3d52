/*
 * Treats the places of all teams as one list keyed by index, in which each team owns six
 * neighbouring numbers. `CurrentActiveTeam` decides which of them `CurPlaceHero` returns, so a
 * change of team has to call the old heroes back before that number changes and send the new ones
 * out after it.
 */
#include "model/heroes/TeamService.h"

#include "client/host/Defines.h"
#include "model/heroes/PackageService.h"
#include "model/services/Services.h"

namespace barricade {
namespace {

bool IsVacant(const TeamPlaceInfo* place) { return place->IsUnlock && !place->HaveHero(); }

}  // namespace

void TeamService::Load() {
  ReadSave(Defines::TeamInfo, [this](const JToken& saved) {
    CurrentActiveTeam = saved[Defines::CurrentActiveTeam].OptInt();
    places_.Load(&TeamPlaceData::Index, saved);
    // Fails the load if the table has no place for the saved team. `IsCurrent` compares with
    // `CurrentActiveTeam`, which therefore has to be read before this check.
    if (std::ranges::none_of(AllPlace(), &TeamPlaceInfo::IsCurrent)) ThrowMissingRow("TeamData", CurrentActiveTeam);
  });
}

void TeamService::Save() const {
  const JObject saved{{Defines::CurrentActiveTeam, CurrentActiveTeam}};
  Utils::SaveJson(Defines::TeamInfo, places_.SaveTo(saved));
}

std::array<TeamPlaceInfo*, TeamService::TeamPlaceCount> TeamService::GetPlacesByTeam(int teamId) {
  std::array<TeamPlaceInfo*, TeamPlaceCount> team{};
  // Team 2, slot 3 is index 2 * 6 + 3 = 15.
  for (int slot = 0; slot < TeamPlaceCount; ++slot) team[slot] = &places_.At(teamId * TeamPlaceCount + slot);
  return team;
}

std::vector<TeamPlaceInfo*> TeamService::UnlockPlace() const { return places_.Where(&TeamPlaceInfo::IsUnlock); }

TeamPlaceInfo* TeamService::AnyNoHeroPlace() const {
  const auto found = std::ranges::find_if(AllPlace(), IsVacant);
  return found == AllPlace().end() ? nullptr : *found;
}

std::vector<HeroPtr> TeamService::PlaceHero(int teamId) {
  std::vector<HeroPtr> heroes;
  for (const TeamPlaceInfo* place : GetPlacesByTeam(teamId)) {
    // A hero in a place that is still locked is left out, and so does not fight.
    if (place->IsUnlock && place->HaveHero()) heroes.push_back(place->HeroInfo);
  }
  return heroes;
}

bool TeamService::HaveEmptyPlace() {
  return std::ranges::any_of(GetPlacesByTeam(CurrentActiveTeam), IsVacant) && Services::Package().HaveCanInTeam();
}

bool TeamService::CheckHaveCanUpgrade() { return std::ranges::any_of(CurPlaceHero(), &HeroInfo::CanUpgrade); }

void TeamService::CheckUnlock() {
  for (TeamPlaceInfo* place : AllPlace()) {
    // Places that are already open return false, so the walk passes them and stops at the first
    // one it opens.
    if (place->CheckUnlock()) return;
  }
}

bool TeamService::DeployTeam(int teamId) {
  // Checked before anyone is withdrawn, so that a refusal leaves the fighting team as it was.
  if (PlaceHero(teamId).empty()) return false;
  // Must run before the number changes, since `CurPlaceHero` would then return the new team and
  // the old soldiers would stay in the field.
  for (const HeroPtr& hero : CurPlaceHero()) hero->SetFight(false, false);
  CurrentActiveTeam = teamId;
  LoadTeam();
  return true;
}

void TeamService::LoadTeam() {
  for (const HeroPtr& hero : CurPlaceHero()) {
    if (hero->IsDead) {
      hero->Revival();
    } else {
      hero->SetFight(true, true);
    }
  }
}

void TeamService::RefreshHeroData() {
  for (const HeroPtr& hero : CurPlaceHero()) hero->RefreshData();
}

}  // namespace barricade
