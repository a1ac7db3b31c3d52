/*
 * Offers a jump ahead in levels and carries out the one the player picks. Show turns the player
 * away when there is nothing to skip or the cooldown still runs. The three buttons first ask
 * whether the battle can take a jump, then meet their price, and end in ThroughLevel, which makes
 * the jump and starts the next cooldown. While the view is open, a change of the challenge level
 * updates the diamond price or closes the view.
 */
#include "screens/breakthrough/CrossDialog.h"

#include "battle/flow/GameManager.h"
#include "client/host/EventManage.h"
#include "client/platform/StatEvent.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Breakthrough.h"
#include "generated/text/HeroScreens.h"
#include "generated/text/Hud.h"
#include "model/economy/CommonService.h"
#include "model/progress/TaskService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "model/upgrades/ResearchService.h"
#include "screens/common/ClockText.h"
#include "shell/common/Ads.h"
#include "shell/common/BattleGate.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"

namespace barricade {
namespace {

// Research and equipment add up: 20 from one and 10 from the other make a jump of 30 levels.
int NormalJump() {
  return Saturate(Services::Research().GetValue(ResearchType::BreakThrough)) +
         Saturate(Services::Equip().GetGainValue(EquipGainType::BreakCount, false));
}

// Serves as the test for whether a jump makes sense and also as the diamond price. Zero means that
// the player is at the highest level.
int LevelsBehind() { return Services::Common().MaxLevel() - Services::Common().ChallengeLevel(); }

}  // namespace

REGISTER_COMPONENT(CrossDialog);

void CrossDialog::Describe(Type<CrossDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("normalBreakText", &CrossDialog::normalBreakText)
      .Field("adBreakText", &CrossDialog::adBreakText)
      .Field("diamondBreakText", &CrossDialog::diamondBreakText)
      .Field("costDiamond", &CrossDialog::costDiamond)
      .Method("OnUIShowArgs", &CrossDialog::OnUIShowArgs)
      .Method("NormalBreakThroughBtnClick", &CrossDialog::NormalBreakThroughBtnClick)
      .Method("VideoBreakThroughClick", &CrossDialog::VideoBreakThroughClick)
      .Method("DiamondBreakThroughClick", &CrossDialog::DiamondBreakThroughClick);
}

void CrossDialog::Show(bool guide) {
  if (LevelsBehind() <= 0) return Toast(LString::CS_BreakThrough_Dialog_1);
  // In seconds: 125 left is shown as 02:05.
  const int64_t wait = TimeBreak::Remaining();
  if (wait > 0) return CommonTip::Show(LocalizedUtil::T(LString::CS_BreakThrough_Dialog_2) + ForMatTimeDes(wait));
  OpenDialog<CrossDialog>(guide);
}

void CrossDialog::OnCreate() { EventManage::ChallengeLevelChange().Register(this, &CrossDialog::OnLevelChanged); }

void CrossDialog::OnUIShowArgs(bool guide) {
  normalBreakText->SetText(LocalizedUtil::T(LString::CS_BreakThrough_Dialog_4, NormalJump()));
  adBreakText->SetText(LocalizedUtil::T(LString::CS_BreakThrough_Dialog_4, NormalJump() + VideoBonus));
  diamondBreakText->SetText(LocalizedUtil::T(LString::CS_BreakThrough_Dialog_5, Services::Common().MaxLevel()));
  ShowDiamondCost();
  if (!guide) return;
  // The view may be closed or destroyed by the end of the frame, so the callback holds a Ref and
  // checks both before it opens the guide.
  Timer::EndOfFrame([self = Ref<CrossDialog>(this)] {
    if (self && self->IsOpen()) self->OpenGuide();
  });
}

void CrossDialog::OpenGuide() { guideStep_ = ModPlot::Ins()->Overlay({"Plot/CrossClickGuide"}); }

void CrossDialog::CloseGuide() {
  // There is a step only if the view was opened with `guide`; otherwise closing does nothing.
  if (guideStep_) guideStep_->BackThis();
}

void CrossDialog::ShowDiamondCost() {
  // One diamond for each level: at 100 of 150 the price is 50. The amount is kept for the payment,
  // so that the player pays what the text shows.
  diamondCost = LevelsBehind();
  costDiamond->SetText(std::to_string(diamondCost));
}

void CrossDialog::OnLevelChanged() {
  // The level can rise while the view is open. The price then falls with it, and at the highest
  // level there is nothing left to sell.
  if (LevelsBehind() > 0) return ShowDiamondCost();
  CloseThis();
  Toast(LString::CS_BreakThrough_Dialog_3);
}

bool CrossDialog::CheckIsInLevelSwitch() {
  // A lost level does not pass by itself, and the guide would let the player press nothing else.
  if (GameManager::Ins()->GameState == GameState::Lose) CloseGuide();
  return BattleRefuses();
}

void CrossDialog::NormalBreakThroughBtnClick() {
  if (!CheckIsInLevelSwitch()) ThroughLevel(Services::Common().ChallengeLevel() + NormalJump(), "Normal");
}

void CrossDialog::VideoBreakThroughClick() {
  if (CheckIsInLevelSwitch()) return;
  // The target is worked out when the video has paid off and not at the tap, so it starts from the
  // level held at that moment.
  OfferVideo(this, {"CrossClick", "CrossGet"},
             [this] { ThroughLevel(Services::Common().ChallengeLevel() + NormalJump() + VideoBonus, "ByAd"); });
}

void CrossDialog::DiamondBreakThroughClick() {
  // Asked before the payment, so that a refused jump costs no diamonds.
  if (CheckIsInLevelSwitch()) return;
  if (!PayOrToast({ItemType::Diamond, diamondCost}, LString::UI_GAMEDATA_CONSUMEDIAMOND)) return;
  ThroughLevel(Services::Common().MaxLevel(), "ByDiamond");
}

void CrossDialog::ThroughLevel(int level, std::string_view crossType) {
  CloseThis();
  // Stops at the highest level: from 100, a jump of 30 + 50 would reach 180, but with a highest
  // level of 150 it ends there.
  GameManager::Ins()->ImmediateCross(std::min(level, Services::Common().MaxLevel()));
  // The time is recorded before the timer starts, and only after the jump, so looking at the offer
  // costs no cooldown.
  TimeBreak::SetBreakThroughTime();
  TimeBreak::Ins()->StartTimer();
  CountProgress(TaskType::BreakThrough);
  StatEvent::Cross.Trigger({{"CrossType", crossType}});
}

}  // namespace barricade
