/*
 * Fills one cell of the bag's list from a hero and turns taps on its buttons into changes of the
 * teams. UpdateCell keeps the hero in `_info` and the click handlers act on it, so a cell must be
 * filled before it is tapped. The two handlers that change a team then have the bag look up its
 * place again and redraw its list.
 */
#include "screens/bag/PackageItem.h"

#include "engine/reflect/Type.h"
#include "generated/text/HeroScreens.h"
#include "screens/bag/PackageDialog.h"
#include "screens/hero/HeroDetailDialog.h"
#include "screens/hero/RemoveHeroDialog.h"
#include "shell/common/CommonTip.h"
#include "shell/guide/ModPlot.h"

namespace barricade {

REGISTER_COMPONENT(PackageItem);

void PackageItem::Describe(Type<PackageItem>& type) {
  type.Field("heroItem", &PackageItem::heroItem)
      .Field("removeBtn", &PackageItem::removeBtn)
      .Field("fightBtn", &PackageItem::fightBtn)
      .Field("removeHeroBtn", &PackageItem::removeHeroBtn)
      .Field("teamIdObj", &PackageItem::teamIdObj)
      .Field("teamIdText", &PackageItem::teamIdText)
      .Method("DetailClick", &PackageItem::DetailClick)
      .Method("RemoveClick", &PackageItem::RemoveClick)
      .Method("RemoveHeroClick", &PackageItem::RemoveHeroClick)
      .Method("FightClick", &PackageItem::FightClick);
}

void PackageItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  // Throws std::bad_any_cast if the data is not exactly a HeroPtr.
  _info = std::any_cast<HeroPtr>(data);
  heroItem->SetHero(_info);
  teamIdObj->SetActive(_info->AtTeam());
  // Ids count from 0 and are shown from 1, so id 2 reads "3".
  teamIdText->SetText(std::to_string(_info->TeamId() + 1));

  // Exactly one of the three buttons is on: while picking for a team, remove or fight by whether
  // the hero is in a team; otherwise dismiss.
  const bool picking = Object().GetInParent<PackageDialog>()->FromTeamTab;
  removeBtn->SetActive(picking && _info->AtTeam());
  fightBtn->SetActive(picking && !_info->AtTeam());
  removeHeroBtn->SetActive(!picking);
}

void PackageItem::DetailClick() { HeroDetailDialog::Show(_info); }

void PackageItem::RemoveClick() {
  _info->RemoveTeam();
  PackageDialog::Ins()->GetPlaceInfo();
  PackageDialog::Ins()->RefreshScroller();
}

void PackageItem::RemoveHeroClick() { RemoveHeroDialog::Show(_info, true); }

void PackageItem::FightClick() {
  ModPlot::Ins()->HideGuide(DeployGuideStep::TapFight);
  PackageDialog& bag = *PackageDialog::Ins();
  TeamPlaceInfo* place = bag.CurrentPlaceInfo;
  if (!place) return Toast(LString::UI_PACKAGEITEM_FIGHTCLICK);

  // Whoever holds the place leaves first, so that the newcomer does not share it.
  if (place->HaveHero()) place->HeroInfo->RemoveTeam();
  _info->SetTeam(*place, false);
  bag.GetPlaceInfo();
  bag.RefreshScroller();
  ModPlot::Ins()->CheckGuide(DeployGuideStep::CloseBag);
}

}  // namespace barricade
