/*
 * Lays the main board under the views that are open and passes its button taps on to the feature
 * screens. Most handlers go through `ShellPorts`; some first clear a guide pointer, and two refuse
 * to open below a configured level. Showing the board recomputes its badges and brings back the
 * normal skill bar. The guide's air strike acts on the battle directly: it uses the skill at once
 * and clears the field on a timer.
 */
#include "shell/mainboard/MainBoard.h"

#include "battle/flow/ZombieSpawnManager.h"
#include "battle/skills/SkillManager.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "generated/text/Shell.h"
#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/ShopService.h"
#include "model/heroes/TeamService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/upgrades/SkillService.h"
#include "shell/Ports.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonDialog.h"
#include "shell/common/CommonTip.h"
#include "shell/guide/ClickByUnlock.h"
#include "shell/guide/ModPlot.h"
#include "shell/layers/ModMenu.h"
#include "shell/mainboard/CurrentDiamond.h"
#include "shell/mainboard/GameResult.h"
#include "shell/offers/DoubleAttackDialog.h"

namespace barricade {
namespace {

// After the guide's bomb: the real seconds until the story goes on, and the game seconds until the field is cleared.
constexpr float GuideBombPause = 5;
constexpr float GuideBombFall = 1.6f;

// Tells the player when it is not.
bool IsUnlocked(int unlockLevel) {
  // Reaching the level is enough: with 20 required, 20 opens the feature and 19 gets the tip. The
  // test uses the highest level, so falling back in the challenge does not lock it again.
  if (Services::Common().MaxLevel() >= unlockLevel) return true;
  Toast(LString::UnlockTip, unlockLevel);
  return false;
}

// Handed to `OfferVideo` as its callback. The amount comes from the same `AdReward` that the
// dialog's text quotes, so the two must keep reading the same setting.
void PayVideoDiamonds() {
  const int diamonds = MiscConfig::Get().AdReward;
  CurrentDiamond::AddDiamondByTween(diamonds);
  Toast(LString::UI_ACHIEVEMENTITEM_GETCLICK, diamonds);
}

}  // namespace

REGISTER_COMPONENT(MainBoard);

void MainBoard::Describe(Type<MainBoard>& type) {
  type.Base<UIBehaviour>()
      .Field("doubleAttack", &MainBoard::doubleAttack)
      .Field("world", &MainBoard::world)
      .Field("crossBtn", &MainBoard::crossBtn)
      .Field("skillBtn", &MainBoard::skillBtn)
      .Field("guideSkillBtn", &MainBoard::guideSkillBtn)
      .Field("shopRedPoint", &MainBoard::shopRedPoint)
      .Field("teamReaPoint", &MainBoard::teamReaPoint)
      .Field("packageRedPoint", &MainBoard::packageRedPoint)
      .Field("GameResult", &MainBoard::GameResult)
      .Field("deadTipObj", &MainBoard::deadTipObj)
      .Field("levelObjs", &MainBoard::levelObjs)
      .Method("ShowSignDialog", &MainBoard::ShowSignDialog)
      .Method("ShowSettingDialog", &MainBoard::ShowSettingDialog)
      .Method("ShowLuckySpinDialog", &MainBoard::ShowLuckySpinDialog)
      .Method("ShowTaskDialog", &MainBoard::ShowTaskDialog)
      .Method("ShowLevelDialog", &MainBoard::ShowLevelDialog)
      .Method("ShowShopDialog", &MainBoard::ShowShopDialog)
      .Method("OnPackageClick", &MainBoard::OnPackageClick)
      .Method("OnEquipClick", &MainBoard::OnEquipClick)
      .Method("OnRebirthBtnClick", &MainBoard::OnRebirthBtnClick)
      .Method("OnTeamClick", &MainBoard::OnTeamClick)
      .Method("OnResearchClick", &MainBoard::OnResearchClick)
      .Method("OnBreakThroughClick", &MainBoard::OnBreakThroughClick)
      .Method("OnExploreClick", &MainBoard::OnExploreClick)
      .Method("OnDoubleAttackClick", &MainBoard::OnDoubleAttackClick)
      .Method("DiamondClick", &MainBoard::DiamondClick)
      .Method("OnGuideSkillClick", &MainBoard::OnGuideSkillClick);
}

// The board is the page under everything, so what opened while the game loaded, such as the account's page, comes back
// over it rather than staying hidden under it.
void MainBoard::Show() {
  ModMenu& menu = *ModMenu::Ins();
  // A copy, because covering and raising change the menu's own list while the loop still walks
  // this one.
  const std::vector<std::shared_ptr<UIGroup>> opened = menu.Groups();
  menu.Cover({"UI/MainBoard"});
  for (const std::shared_ptr<UIGroup>& group : opened) menu.Raise(group);
}

// Null while there is no board, which lets `BackToBoard` do nothing in that case.
std::shared_ptr<UIGroup> MainBoard::Group() { return Ins() ? UIStack::GroupOf(Ins()->Object()) : nullptr; }

void MainBoard::BackToBoard() {
  if (const std::shared_ptr<UIGroup> group = Group()) ModMenu::Ins()->BackTo(group);
}

// Passing false here also ends the forced states: a research badge switched on by
// `CheckResearchRedPoint(true)` now depends on `RandomAllCount` again, and the guide's button
// gives way to the skill bar.
void MainBoard::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  CheckTeamRedPoint();
  CheckPackageRedPoint();
  CheckResearchRedPoint(false);
  ChangeGuideSkill(false);
}

void MainBoard::CheckTeamRedPoint() {
  TeamService& team = Services::Team();
  teamReaPoint->SetActive(team.HaveEmptyPlace() || team.CheckHaveCanUpgrade());
}

void MainBoard::CheckPackageRedPoint() { packageRedPoint->SetActive(!Services::Package().GetNewSet.empty()); }

void MainBoard::CheckResearchRedPoint(bool show) {
  shopRedPoint->SetActive(show || Services::Shop().RandomAllCount > 0);
}

void MainBoard::ChangeGuideSkill(bool show) {
  guideSkillBtn->SetActive(show);
  skillBtn->SetActive(!show);
}

void MainBoard::ShowDeadTip(bool isShow) {
  // The tip is optional, unlike the other objects, which are used without a test.
  if (deadTipObj) deadTipObj->SetActive(isShow);
}

void MainBoard::HideLevelObjs(bool hide) {
  for (const Ref<SceneObject>& object : levelObjs) object->SetActive(!hide);
}

void MainBoard::ShowSignDialog() { ShellPorts::Get().ShowSignDialog(); }

void MainBoard::ShowSettingDialog() { ShellPorts::Get().ShowSettingDialog(); }

void MainBoard::ShowLuckySpinDialog() { ShellPorts::Get().ShowSpinDialog(); }

void MainBoard::ShowTaskDialog() { ShellPorts::Get().ShowTaskDialog(); }

void MainBoard::ShowLevelDialog() { ShellPorts::Get().ShowLevelDialog(); }

void MainBoard::ShowShopDialog() { ShellPorts::Get().ShowShopDialog(0); }

void MainBoard::OnPackageClick() { ShellPorts::Get().ShowPackageDialog(); }

void MainBoard::OnEquipClick() { ShellPorts::Get().ShowEquipDialog(); }

void MainBoard::OnRebirthBtnClick() { ShellPorts::Get().ShowRebirthDialog(); }

void MainBoard::OnTeamClick() {
  ModPlot::Ins()->HideGuide(DeployGuideStep::TapTeam);
  ShellPorts::Get().ShowTeamDialog();
}

// Two guide steps point at this button, so both are hidden. The results are ignored because the
// dialog opens with or without a guide.
void MainBoard::OnResearchClick() {
  ModPlot::Ins()->HideGuide(DrawGuideStep::TapResearch);
  ModPlot::Ins()->HideGuide(UnlockBarrierStep::TapResearch);
  ShellPorts::Get().ShowResearchDialog();
}

// The result of the dismissal goes on to the dialog; the other handlers drop it.
void MainBoard::OnBreakThroughClick() { ShellPorts::Get().ShowCrossDialog(ClickByUnlock::Dismiss()); }

// The pointer is dismissed before the level check, so it goes even when the tap is refused. The
// level objects are hidden only after the check has passed. Nothing in this class shows them
// again, so leaving the dungeon screen has to come with `HideLevelObjs(false)`.
void MainBoard::OnExploreClick() {
  ClickByUnlock::Dismiss();
  if (!IsUnlocked(MiscConfig::Get().WorldUnlock)) return;
  HideLevelObjs(true);
  ShellPorts::Get().ShowDungeonsDialog();
}

void MainBoard::OnDoubleAttackClick() {
  ClickByUnlock::Dismiss();
  if (IsUnlocked(MiscConfig::Get().DoubleAttackUnlock)) DoubleAttackDialog::Show();
}

// The callback runs later, when the alert is answered, so it holds the board through a `Ref` and
// not a bare `this`.
void MainBoard::DiamondClick() {
  CommonDialog::Alert(LocalizedUtil::T(LString::WatchAdTip, MiscConfig::Get().AdReward),
                      [board = Ref<MainBoard>(this)] { OfferVideo(board, {}, PayVideoDiamonds); });
}

void MainBoard::OnGuideSkillClick() {
  // The button lingers into the next guide, where it must not start that one a second time.
  if (!ModPlot::Ins()->HideGuide(ClickSkillStep::TapAirStrike)) return;
  SkillManager::Ins()->UseSkill(Services::Skill().GetSkillInfo(SkillType::Bomb).Data);
  ModPlot::Ins()->StartGuide(GuideBombPause);
  // The two delays run on different clocks. At normal game speed the field is cleared 5 - 1.6 =
  // 3.4 seconds before the story goes on; a slower game narrows that gap.
  Timer::Schedule(
      [spawner = ZombieSpawnManager::Ins()] {
        // The spawner was taken at the tap and may be gone when the timer fires.
        if (!spawner) return;
        // The zombies go first, so that the spawn check no longer finds them on the field.
        spawner->ForceClearZombies();
        spawner->CheckSpawnSoliderOrBoss();
      },
      GuideBombFall);
}

}  // namespace barricade
