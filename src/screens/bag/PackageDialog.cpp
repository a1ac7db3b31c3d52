/*
 * Shows the player's heroes one role at a time, with the count of heroes against the places in the
 * bag. Opening it stores the team place, chooses a starting role and sets up the tabs, and from
 * then on tabs and outside callers go through `ShowRole`. Closing it refreshes the main board's
 * red point and moves the guide on.
 */
#include "screens/bag/PackageDialog.h"

#include "engine/toolkit/Text.h"
#include "generated/text/HeroScreens.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "screens/bag/PackageExtendDialog.h"
#include "screens/hero/HeroLooks.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/widgets/TabButton.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {

REGISTER_COMPONENT(PackageDialog);

void PackageDialog::Describe(Type<PackageDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("heroScroller", &PackageDialog::heroScroller)
      .Field("noHeroTip", &PackageDialog::noHeroTip)
      .Field("amountText", &PackageDialog::amountText)
      .Field("tabButton", &PackageDialog::tabButton)
      .Method("OnUIShowArgs", &PackageDialog::OnUIShowArgs)
      .Method("ExtendClick", &PackageDialog::ExtendClick);
}

void PackageDialog::Show(TeamPlaceInfo* teamPlaceInfo) {
  // A bag that is already open stays as it is, and the new place is not handed to it.
  if (!Ins()) OpenDialog<PackageDialog>(teamPlaceInfo);
}

void PackageDialog::OnUIShowArgs(TeamPlaceInfo* teamPlaceInfo) {
  CurrentPlaceInfo = teamPlaceInfo;
  // The mode is fixed here and not read from the pointer later, because `GetPlaceInfo` can set
  // `CurrentPlaceInfo` to null while the bag is still open for a team.
  FromTeamTab = teamPlaceInfo != nullptr;
  ShowAmount();

  // `StartingRole` reads `CurrentPlaceInfo`, so the place must be stored before this call.
  const RoleType role = StartingRole(ModPlot::Ins()->CheckGuide(DeployGuideStep::TapFight));
  const auto showTab = [this](int index) { ShowRole(HeroRoles[index]); };
  const auto label = [](int index) { return RoleName(HeroRoles[index]); };
  // Tabs count from 0 and roles from 1, so role 3 opens tab 2. `HeroRoles` has to list the roles
  // in the order of their numbers for the tab and the list to agree.
  tabButton->InitTab(std::size(HeroRoles), showTab, label, static_cast<int>(role) - 1);
  ShowRole(role);
}

RoleType PackageDialog::StartingRole(bool guided) const {
  // A place that is already filled opens on its hero's role, even during the guide.
  if (CurrentPlaceInfo && CurrentPlaceInfo->HaveHero()) return CurrentPlaceInfo->HeroInfo->Data.RoleType;
  return guided ? Services::Package().AnyCanFightRole() : Services::Package().AnyOwnRole();
}

void PackageDialog::ShowRole(RoleType role) {
  const std::vector<HeroPtr> heroes = Services::Package().GetInfoByRole(role);
  noHeroTip->SetActive(heroes.empty());
  heroScroller->Object().SetActive(!heroes.empty());
  // The data is set for an empty role too, so the hidden scroller does not keep the heroes of the
  // role before. Scrolling is left for a list that has a first row.
  heroScroller->SetDatas(heroes);
  if (!heroes.empty()) heroScroller->ScrollTo(0);
}

void PackageDialog::ShowAmount() {
  amountText->SetText(Format("{0}/{1}", Services::Package().NowHeroCount(), Services::Package().PackageCount));
}

void PackageDialog::OnUIResume(bool /*fromCover*/) {
  // The total may have changed under another dialog, such as the one that extends the bag. The
  // list is refreshed in place, so the chosen role stays.
  ShowAmount();
  RefreshScroller();
}

void PackageDialog::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  // The bag can close when no main board exists, hence the test.
  if (const Ref<MainBoard> board = MainBoard::Ins()) board->CheckPackageRedPoint();
  ModPlot::Ins()->AdvanceGuide(DeployGuideStep::CloseBag);
}

void PackageDialog::GetPlaceInfo() { CurrentPlaceInfo = Services::Team().AnyNoHeroPlace(); }

void PackageDialog::RefreshScroller() { heroScroller->Refresh(); }

void PackageDialog::ExtendClick() {
  // The limit is tested first, so a full-sized bag gets a message instead of a dialog with nothing
  // to sell.
  if (Services::Package().IsMaxPackage()) return Toast(LString::UI_PACKAGETAB_EXTENDCLICK);
  PackageExtendDialog::Show();
}

}  // namespace barricade
