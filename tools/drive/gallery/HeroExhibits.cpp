// The team, the bag, a hero's details and skills, and newly drawn heroes.
#include "drive/Hands.h"
#include "drive/gallery/Gallery.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "screens/bag/PackageDialog.h"
#include "screens/bag/PackageExtendByAd.h"
#include "screens/bag/PackageExtendDialog.h"
#include "screens/draw/GetAdvanceHeroDialog.h"
#include "screens/draw/GetTenHeroDialog.h"
#include "screens/hero/HeroDetailDialog.h"
#include "screens/hero/RefreshSkillDialog.h"
#include "screens/hero/RemoveHeroDialog.h"
#include "screens/hero/UpSkillDialog.h"
#include "screens/hero/UpSkillResult.h"
#include "screens/team/TeamDialog.h"

namespace barricade {
namespace {

// The index counts from 0 among the heroes now placed, so the sample player must have placed at
// least four for the exhibits below, which go up to 3.
HeroPtr Fighter(int index) { return Services::Team().CurPlaceHero().at(index); }

}  // namespace

EXHIBIT(HeroTeam) { TeamDialog::Show(); }

// One picture shows three conditions: hero 1 dead, hero 2 raised to the maximum level, and hero 3
// upgraded until CanUpgrade refuses. All are set before the dialog opens.
EXHIBIT(HeroTeamFallen) {
  Fighter(1)->HeroDead(true);
  while (!Fighter(2)->IsMaxLevel()) Fighter(2)->Upgrade();
  while (Fighter(3)->CanUpgrade()) Fighter(3)->Upgrade();
  TeamDialog::Show();
}

EXHIBIT(HeroTeamLocked) {
  // Only the first place of team 1 is unlocked here; the others stay as the sample player has
  // them.
  Services::Team().GetPlacesByTeam(1)[0]->Unlock();
  TeamDialog::Show();
  hands::Wait(0.5);
  hands::TapButton("TeamTabItem.OnClick", 1);
}

EXHIBIT(HeroBag) {
  // Five warriors and one mage join whatever the sample player already owns.
  for (int i = 0; i < 5; ++i) Services::Package().AddHeroByRandom(RoleType::Warrior, DrawCardType::S_SSR);
  Services::Package().AddHeroByRandom(RoleType::Mage, DrawCardType::S);
  PackageDialog::Show(nullptr);
}

// Passing a place, here the third of team 0, opens the dialog for that place, where HeroBag passes
// null.
EXHIBIT(HeroBagPicker) { PackageDialog::Show(Services::Team().GetPlacesByTeam(0)[2]); }

EXHIBIT(HeroBagEmpty) {
  // The heroes go before the dialog opens, so it never lists them.
  for (const HeroPtr& hero : Services::Package().GetInfoByRole(RoleType::ArCher)) hero->Remove();
  PackageDialog::Show(nullptr);
  hands::Wait(0.5);
  hands::TapButton("PackageTabItem.OnClick", 1);
}

EXHIBIT(HeroBagExtend) { PackageExtendDialog::Show(); }
EXHIBIT(HeroBagOffer) { PackageExtendByAd::Show(); }
EXHIBIT(HeroDetail) { HeroDetailDialog::Show(Fighter(1)); }
EXHIBIT(HeroDismiss) { RemoveHeroDialog::Show(Fighter(0), true); }
EXHIBIT(HeroSkill) { UpSkillDialog::Show(ActionSkillOf(Fighter(0))); }
// The result is shown directly, with no upgrade attempted, so success does not depend on chance.
EXHIBIT(HeroSkillSuccess) { UpSkillResult::Show(true, {}); }
EXHIBIT(HeroSkillFailure) { UpSkillResult::Show(false, {}); }
EXHIBIT(HeroReroll) {
  // The cost is that of the hero's first passive skill, so there must be one. The callback does
  // nothing.
  RefreshSkillDialog::Show(Fighter(0)->PassiveSkill.at(0).RefreshCost, [] {});
}
EXHIBIT(HeroDrawOne) { GetAdvanceHeroDialog::Show(Services::Package().AddHeroByRandom(DrawCardType::SSR)); }

EXHIBIT(HeroDrawTen) {
  std::vector<HeroPtr> heroes;
  heroes.reserve(10);
  // These heroes really join the package, but only in this exhibit's copy of the save.
  for (int i = 0; i < 10; ++i) heroes.push_back(Services::Package().AddHeroByRandom(DrawCardType::S_SSR));
  GetTenHeroDialog::Show(heroes);
  // Together with the settling second, this leaves 2.5 seconds before the picture.
  hands::Wait(1.5);
}

}  // namespace barricade
