/*
 * Shows the places of one team at a time, deploys that team, and revives its fallen heroes for a
 * video. A tab click stores the team, binds the place cells to it and sets the buttons; events
 * from the battle then redraw the cells already bound. The team on view and the active team can
 * differ: deployment is offered when they do, and revival when they are the same.
 */
#include "screens/team/TeamDialog.h"

#include "battle/skills/SkillManager.h"
#include "client/host/Client.h"
#include "client/host/EventManage.h"
#include "generated/text/HeroScreens.h"
#include "model/economy/CommonService.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "screens/team/TeamPlaceItem.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/widgets/TabButton.h"

namespace barricade {
namespace {

std::vector<HeroPtr> DeadHeroes(int team) {
  std::vector<HeroPtr> heroes = Services::Team().PlaceHero(team);
  // The vector is local, so dropping the living heroes from it does not touch the team itself.
  std::erase_if(heroes, [](const HeroPtr& hero) { return !hero->IsDead; });
  return heroes;
}

int UpgradesPerInterstitial() { return Client::Ins()->Config["InterAd"].OptObject()["UpgradeHero"].OptInt(); }

}  // namespace

REGISTER_COMPONENT(TeamDialog);

void TeamDialog::Describe(Type<TeamDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("deployBtn", &TeamDialog::deployBtn)
      .Field("revivalBtn", &TeamDialog::revivalBtn)
      .Field("tabButton", &TeamDialog::tabButton)
      .Field("placeTemplate", &TeamDialog::placeTemplate)
      .Method("OnDeployClick", &TeamDialog::OnDeployClick)
      .Method("OnAllRevivalClick", &TeamDialog::OnAllRevivalClick);
}

void TeamDialog::Show() {
  if (!Ins()) OpenDialog<TeamDialog>();
}

void TeamDialog::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  const auto label = [](int index) { return std::to_string(index + 1); };
  tabButton->InitTab(TeamCount, std::bind_front(&TeamDialog::OnTabClick, this), label, 0);
  // The cells have to exist before SwitchTab, since OnTabClick binds places to them.
  MakePlaces();
  tabButton->SwitchTab(Services::Team().CurrentActiveTeam);
  ModPlot::Ins()->CheckGuide(DeployGuideStep::TapEmptyPlace);

  // The battle goes on behind the dialog: heroes fall, coins come in and places open.
  EventManage::HeroDeadOrRevival().Register(this, &TeamDialog::Redraw);
  // A new level can change the places but not who is dead, so the revival button is left alone.
  EventManage::MaxLevelChange().Register(this, &TeamDialog::RedrawPlaces);
  // Coins affect just the marks on the cells, so this takes the lightest of the three redraws.
  Services::Common().CoinChange.Subscribe(this, &TeamDialog::SetRedPoint);
}

// Makes one clone for each slot of _placeItems; names count from 1, so slot 0 is numbered 1. The
// pattern is hidden once the clones are made.
void TeamDialog::MakePlaces() {
  SceneObject& pattern = placeTemplate->Object();
  for (size_t i = 0; i < _placeItems.size(); ++i) {
    const Ref<SceneObject> cell = pattern.Clone(pattern.Parent());
    cell->name = Utils::Numbered("Place", i + 1);
    _placeItems[i] = cell->Get<TeamPlaceItem>();
  }
  pattern.SetActive(false);
}

void TeamDialog::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  EventManage::HeroDeadOrRevival().Remove(this);
  // Upgrades and deployments done here can change the board's mark, so it is checked again on the
  // way out.
  if (const Ref<MainBoard> board = MainBoard::Ins()) board->CheckTeamRedPoint();
  ModPlot::Ins()->Rewind(DeployGuideStep::TapFight);
  ModPlot::Ins()->AdvanceGuide(UpgradeGuideStep::CloseTeam);
  // With a limit of 3, closing after two upgrades shows no ad and closing after three does.
  if (UpgradeCount >= UpgradesPerInterstitial()) Services::Ad().ShowInter("");
}

void TeamDialog::OnTabClick(int index) {
  _currentTeam = index;
  const auto places = Services::Team().GetPlacesByTeam(index);
  // The loop follows the team's places, so a team must not have more of them than there are cells.
  for (size_t i = 0; i < places.size(); ++i) _placeItems[i]->SetPlace(*places[i]);
  // The active team is already deployed, so its tab has no deploy button.
  deployBtn->SetActive(!ShowsActiveTeam());
  SetRevivalBtn();
  SetRedPoint();
}

void TeamDialog::Redraw() {
  RedrawPlaces();
  SetRevivalBtn();
}

void TeamDialog::RedrawPlaces() {
  for (const Ref<TeamPlaceItem>& item : _placeItems) item->SetItem();
  SetRedPoint();
}

void TeamDialog::SetRedPoint() {
  for (const Ref<TeamPlaceItem>& item : _placeItems) item->SetRedPoint();
}

bool TeamDialog::ShowsActiveTeam() const { return _currentTeam == Services::Team().CurrentActiveTeam; }

void TeamDialog::SetRevivalBtn() {
  // Dead heroes in a team that is not active do not bring up the button.
  const bool offered = ShowsActiveTeam() && !DeadHeroes(_currentTeam).empty();
  revivalBtn->SetActive(offered);
  if (offered) ReportVideo("AllRevivalShow");
}

void TeamDialog::OnAllRevivalClick() {
  OfferVideo(this, {}, [this] { ReviveAll(); });
}

void TeamDialog::ReviveAll() {
  // DeadHeroes builds its own list, so a hero that comes alive during the loop, and the redraw
  // this may set off, cannot disturb the iteration.
  for (const HeroPtr& hero : DeadHeroes(_currentTeam)) hero->Revival();
  // The tab may have changed since the offer. For a team that is not active the heroes are
  // revived, but the dialog stays open and the battlefield is not cleared.
  if (!ShowsActiveTeam()) return;
  CloseThis();
  SkillManager::Ins()->ClearScreenZombies();
  ReportVideo("AllRevivalGet");
}

void TeamDialog::OnDeployClick() {
  // A refused deployment leaves the dialog open, so the player can change the team and try again.
  if (!Services::Team().DeployTeam(_currentTeam)) return Toast(LString::UI_TEAMDIALOG_ONDEPLOYCLICK_1);
  CloseThis();
  Toast(LString::UI_TEAMDIALOG_ONDEPLOYCLICK);
}

}  // namespace barricade
