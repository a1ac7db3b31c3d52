/*
 * Fills the dialog when it opens and then keeps it current through two change events. A new player
 * level redraws everything that depends on it, while a new highest level moves only the ring. A
 * claim advances the reward level held by the level service, pays the diamonds and redraws the
 * claim row, so the button follows the service's state after every successful press.
 */
#include "screens/rewards/LevelDialog.h"

#include "client/host/EventManage.h"
#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "generated/text/Hud.h"
#include "model/economy/CommonService.h"
#include "model/economy/LevelService.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/mainboard/CurrentDiamond.h"
#include "shell/mainboard/MenuController.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

constexpr int AreaLevels = 10;

}  // namespace

REGISTER_COMPONENT(LevelDialog);

void LevelDialog::Describe(Type<LevelDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("levelText", &LevelDialog::levelText)
      .Field("nextChallengeLevelText", &LevelDialog::nextChallengeLevelText)
      .Field("rewardLevelText", &LevelDialog::rewardLevelText)
      .Field("rewardNumText", &LevelDialog::rewardNumText)
      .Field("getButton", &LevelDialog::getButton)
      .Field("progress", &LevelDialog::progress)
      .Field("point", &LevelDialog::point)
      .Method("ReceiveClick", &LevelDialog::ReceiveClick);
}

void LevelDialog::Show() { OpenDialog<LevelDialog>(); }

void LevelDialog::OnUIShow(const Arguments& /*args*/) {
  rewardNumText->SetText(Format("x{0}", RewardNum));
  SetPlayerLevel();
  Services::Common().PlayerLevelChange.Subscribe(this, &LevelDialog::SetPlayerLevel);
  EventManage::MaxLevelChange().Register(this, &LevelDialog::SetProgress);
}

// The menu may not exist at this moment, so its level mark is refreshed only when there is one.
void LevelDialog::OnUIClose() {
  if (const Ref<MenuController> menu = MenuController::Ins()) menu->SetLevelPoint();
}

void LevelDialog::ReceiveClick() {
  // A press with no reward due ends here, before anything has changed.
  if (!Services::Level().CheckReward()) return;
  // One press claims one reward level. The counter moves before SetRewardLevel runs, so the redraw
  // shows the next level and asks CheckReward about that one.
  ++Services::Level().CurrentRewardLevel;
  CurrentDiamond::AddDiamondByTween(RewardNum);
  SetRewardLevel();
  Toast(LString::LEVELDIALOG_RECEIVECLICK);
  Services::Ad().ShowInter("LevelDialog");
}

void LevelDialog::SetPlayerLevel() {
  const int level = Services::Common().PlayerLevel;
  levelText->SetText(ToText(level));
  // With AreaLevels at 10, player level 3 puts 30 into the text.
  nextChallengeLevelText->SetText(LocalizedUtil::T(LString::LEVELDIALOG_SETPLAYERLEVEL, level * AreaLevels));
  SetProgress();
  SetRewardLevel();
}

void LevelDialog::SetProgress() {
  // A highest level of 37 leaves 7, a share of 0.7, so the ring fills to 0.7 and the point turns
  // by -252 degrees; at 40 both return to zero. The cast comes before the division, since 7 / 10
  // in integers would be 0.
  const float share = static_cast<float>(Services::Common().MaxLevel() % AreaLevels) / AreaLevels;
  progress->SetFillAmount(share);
  point->SetEuler({0, 0, share * -360});
}

void LevelDialog::SetRewardLevel() {
  const LevelService& rewards = Services::Level();
  rewardLevelText->SetText(LocalizedUtil::T(LString::LEVELDIALOG_SETREWARDLEVEL, rewards.CurrentRewardLevel));
  // The button's look comes from the same check that guards ReceiveClick.
  QuibGrey::SetBtnDisableGrey(*getButton, rewards.CheckReward());
}

}  // namespace barricade
