/*
 * Lets the player choose a dungeon and a team, then stays open as the display of the run itself.
 * OnItemClick fills the choosing panel for `CurType` and stores its floor, which
 * OnChallengeBtnClick later uses to start the battle. From there RunClock counts down and leaves
 * for the main board. Closing the view ends a run that was started, by way of `inRun_`, so the
 * battle does not depend on how the view was left.
 */
#include "screens/dungeons/DungeonsDialog.h"

#include "battle/flow/GameManager.h"
#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Dungeons.h"
#include "generated/text/HeroScreens.h"
#include "model/economy/CommonService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/DungeonsService.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "screens/common/Addresses.h"
#include "screens/common/ClockText.h"
#include "screens/hero/HeroIcon.h"
#include "screens/team/TeamDialog.h"
#include "shell/common/CommonDialog.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Looks.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"
#include "shell/layers/UIHUD.h"
#include "shell/mainboard/MainBoard.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {
namespace {

void BuyEntry() {
  // The entry is added only once the diamonds are paid; a failed payment ends here with a toast.
  if (!PayOrToast({ItemType::Diamond, DungeonsDialog::BuyOneTimesCost}, LString::UI_GAMEDATA_CONSUMEDIAMOND)) return;
  Services::Dungeons().AddRemainTimes();
  StatEvent::Dungeons.Trigger({{"BuyCount", 1}});
}

}  // namespace

REGISTER_COMPONENT(DungeonsDialog);

void DungeonsDialog::Describe(Type<DungeonsDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("scroller", &DungeonsDialog::scroller)
      .Field("chooseObj", &DungeonsDialog::chooseObj)
      .Field("floorLabel", &DungeonsDialog::floorLabel)
      .Field("dungeonNameLabel", &DungeonsDialog::dungeonNameLabel)
      .Field("dungeonNameLabel2", &DungeonsDialog::dungeonNameLabel2)
      .Field("mapBg", &DungeonsDialog::mapBg)
      .Field("dropsObjs", &DungeonsDialog::dropsObjs)
      .Field("remainTextLabel", &DungeonsDialog::remainTextLabel)
      .Field("extensionTimesLabel", &DungeonsDialog::extensionTimesLabel)
      .Field("HeroIcons", &DungeonsDialog::HeroIcons)
      .Field("teamIndexLabel", &DungeonsDialog::teamIndexLabel)
      .Field("playObj", &DungeonsDialog::playObj)
      .Field("dungeonTimeText", &DungeonsDialog::dungeonTimeText)
      .Field("challengeFloorLabel", &DungeonsDialog::challengeFloorLabel)
      .Field("dropsIcon", &DungeonsDialog::dropsIcon)
      .Field("dropCountLabel", &DungeonsDialog::dropCountLabel)
      .Field("timeUpObj", &DungeonsDialog::timeUpObj)
      .Method("OnChooseTeamClick", &DungeonsDialog::OnChooseTeamClick)
      .Method("OnAddChallengeCountClick", &DungeonsDialog::OnAddChallengeCountClick)
      .Method("OnChallengeBtnClick", &DungeonsDialog::OnChallengeBtnClick)
      .Method("OnQuitBtnClick", &DungeonsDialog::OnQuitBtnClick);
}

void DungeonsDialog::Show() {
  // Keeps to one instance: a second call while the view exists does nothing.
  if (!Ins()) OpenView<DungeonsDialog>();
}

void DungeonsDialog::OnCreate() {
  // The labels follow the service, so buying an entry needs no refresh of its own.
  Services::Dungeons().OnCurRemainTimesChanged.Subscribe(this, &DungeonsDialog::RefreshRemainTextLabel);
  Services::Dungeons().OnExtensionTimeTimesChanged.Subscribe(this, &DungeonsDialog::RefreshExtensionTimesLabel);
}

void DungeonsDialog::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  RefreshRemainTextLabel();
  RefreshExtensionTimesLabel();
  // Takes the same path as a tap on the list, so that the floor, names, drops and map are filled
  // for the current type.
  OnItemClick(CurType);
  RefreshCurTeam();
  playObj->SetActive(false);
}

void DungeonsDialog::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  MainBoard::Ins()->HideLevelObjs(false);
  // A player who only looked at the dungeons has no run to end, and the battle is left alone.
  if (inRun_) GameManager::Ins()->DungeonTimeEndOrQuit();
}

void DungeonsDialog::RefreshRemainTextLabel() {
  remainTextLabel->SetText(Format("{0}/{1}", Services::Dungeons().CurRemainTimes(), DungeonsService::MaxRemainTimes()));
}

void DungeonsDialog::RefreshExtensionTimesLabel() {
  const int held = Services::Dungeons().CurExtensionTimeTimes();
  extensionTimesLabel->SetText(Format("{0}/{1}", held, DungeonsService::MaxExtensionTimeTimes));
}

void DungeonsDialog::RefreshCurTeam() {
  const std::vector<HeroPtr> heroes = Services::Team().CurPlaceHero();
  // Goes by the icons: with 5 icons and 3 heroes the last two are hidden, and heroes beyond the
  // number of icons are not shown.
  for (size_t i = 0; i < HeroIcons.size(); ++i) {
    HeroIcons[i]->Object().SetActive(i < heroes.size());
    if (i < heroes.size()) HeroIcons[i]->SetIcon(heroes[i]);
  }
  // Teams count from 0 and are shown from 1.
  teamIndexLabel->SetText(std::to_string(Services::Team().CurrentActiveTeam + 1));
}

void DungeonsDialog::OnItemClick(DungeonsType type) {
  // Comes first, because SetFloorText reads it.
  CurType = type;
  // Passes pointers to the service's rows, so the rows must stay where they are while the list
  // uses them.
  scroller->SetDatas(AddressesOf(DungeonsService::dungeonsDatas));
  SetFloorText();
  // The types count from 1 and the rows from 0: type 1 is row 0. A type of 0 would give -1, on
  // which `at` throws.
  const int index = static_cast<int>(type) - 1;
  const DungeonsData& row = DungeonsService::dungeonsDatas.at(index);
  dungeonNameLabel->SetText(LocalizedUtil::T(row.MapText));
  dungeonNameLabel2->SetText(LocalizedUtil::T(row.MapText));
  SetDropsPreview(index);
  mapBg->SetSprite(Resources::Require<Sprite>(std::string("DungeonMaps/big/") + row.MapIcon));
}

void DungeonsDialog::SetFloorText() {
  // Stored as well as shown, so that the run starts on the floor the player saw.
  _curTypeFloor = Services::Dungeons().GetDungeonTypeFloor(CurType);
  floorLabel->SetText(LocalizedUtil::T(LString::CS_Dungeon_Dialog_1, _curTypeFloor));
}

void DungeonsDialog::SetDropsPreview(int index) {
  // Turns on the one preview at this index and the rest off, so `dropsObjs` must be in the order
  // of the rows.
  for (const Ref<SceneObject>& preview : dropsObjs) preview->SetActive(preview == dropsObjs.at(index));
}

void DungeonsDialog::OnChooseTeamClick() { TeamDialog::Show(); }

void DungeonsDialog::OnAddChallengeCountClick() {
  CommonDialog::Confirm(LocalizedUtil::T(LString::CS_Dungeon_Dialog_2, BuyOneTimesCost), BuyEntry);
}

void DungeonsDialog::OnChallengeBtnClick() {
  const int unlockLevel = DungeonsService::GetDungeonTypeUnLockLevel(CurType);
  // The level itself is not enough: with an unlock level of 50, a highest level of 50 is refused
  // and 51 gets in.
  if (Services::Common().MaxLevel() <= unlockLevel) return Toast(LString::Dungeon_Open_Limit, unlockLevel);
  // The last of the checks, because it uses up an entry: a dungeon that is still locked costs
  // none.
  if (!Services::Dungeons().UseRemainTimes()) return Toast(LString::CS_Dungeon_Dialog_3);
  // Set only once the entry is spent; from here on, closing the view ends the run.
  inRun_ = true;
  chooseObj->SetActive(false);
  playObj->SetActive(true);
  StartRoutine(RunClock(Services::Dungeons().GetDungeonTime()));
  GameManager::Ins()->ChallengeDungeons(CurType, DungeonsService::GetDungeonTypeStartLevel(CurType), _curTypeFloor);
  SetDropsInfo(CurType, _curTypeFloor);
}

// Shows zero for a second too: a start of 3 reads 00:03, 00:02, 00:01, 00:00 and takes four
// seconds. The notice that time is up then gets a second, twice the length of its tween, before
// the view leaves.
Routine DungeonsDialog::RunClock(int seconds) {
  for (; seconds >= 0; --seconds) {
    dungeonTimeText->SetText(ForMatTimeDes(seconds));
    co_await Seconds(1);
  }
  DungeonFailTween();
  co_await Seconds(1);
  // A boss's entrance has the UI camera off, and must play to its end.
  while (!UIHUD::Ins()->UiCamera->Enabled()) co_await Seconds(0.5);
  OnQuitBtnClick();
}

void DungeonsDialog::SetDropsInfo(DungeonsType type, int floor) {
  // The reward depends on both type and floor, so it is looked up for the floor being played.
  const Item reward = DungeonsService::RewardOf(type, floor);
  challengeFloorLabel->SetText(LocalizedUtil::T(LString::CS_Dungeon_Dialog_4, floor));
  dropCountLabel->SetText("x" + AmountText(reward));
  ShowAtOwnSize(*dropsIcon, reward.Icon());
}

void DungeonsDialog::DungeonFailTween() { tween::Scale(timeUpObj, 1, 0.5f).WithEase(Ease::Linear); }

// Reached from the quit button and from the end of the clock, so both leave in the same way.
void DungeonsDialog::OnQuitBtnClick() { MainBoard::BackToBoard(); }

}  // namespace barricade
