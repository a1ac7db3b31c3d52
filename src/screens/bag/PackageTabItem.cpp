/*
 * Shows one role's tab in the bag, with a count of its heroes in teams and a red point for new
 * ones. InitTab ties the tab to a role, on which SwitchTab and the count rely, so it must run
 * first. While enabled, the tab also recounts whenever a hero joins or leaves a team.
 */
#include "screens/bag/PackageTabItem.h"

#include "client/host/EventManage.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "model/heroes/HeroService.h"
#include "model/heroes/PackageService.h"
#include "model/services/Services.h"

namespace barricade {

REGISTER_COMPONENT(PackageTabItem);

void PackageTabItem::Describe(Type<PackageTabItem>& type) {
  type.Base<BaseTabItem>()
      .Field("selectNum", &PackageTabItem::selectNum)
      .Field("unselectNum", &PackageTabItem::unselectNum)
      .Field("numText", &PackageTabItem::numText)
      .Field("redPointObj", &PackageTabItem::redPointObj)
      .Field("roleIcons", &PackageTabItem::roleIcons);
}

void PackageTabItem::OnEnable() { EventManage::HeroTeamOrRemove().Register(this, &PackageTabItem::ShowInTeamCount); }

// Pairs with OnEnable, so a disabled tab gets no event.
void PackageTabItem::OnDisable() { EventManage::HeroTeamOrRemove().Remove(this); }

void PackageTabItem::InitTab(SwitchCallback onSwitchTab, int index) {
  BaseTabItem::InitTab(std::move(onSwitchTab), index);
  // The index is not checked: it must lie within HeroRoles.
  roleType = HeroRoles[index];
  redPointObj->SetActive(Services::Package().GetNewSet.contains(roleType));
  for (const Ref<Image>& icon : roleIcons) icon->SetSprite(HeroService::GetDrawCardIcon(roleType));
}

void PackageTabItem::SwitchTab(bool show) {
  BaseTabItem::SwitchTab(show);
  // Set before the count is shown, because ShowInTeamCount picks the badge by it.
  selected_ = show;
  ShowInTeamCount();
  if (!show) return;
  redPointObj->SetActive(false);
  // Erased in the service too, or the red point would be back at the next InitTab.
  Services::Package().GetNewSet.erase(roleType);
}

void PackageTabItem::ShowInTeamCount() {
  const int count = Services::Package().GetInTeamCount(roleType);
  // With 3 heroes in teams, one badge shows, chosen by whether the tab is selected; with 0 both
  // are hidden.
  selectNum->SetActive(count > 0 && selected_);
  unselectNum->SetActive(count > 0 && !selected_);
  for (const Ref<Text>& text : numText) text->SetText(std::to_string(count));
}

}  // namespace barricade
