/*
 * Runs a rebirth from the tap to the squad's return. Level events and the video toggle recount
 * stoneCount, the same figure that is shown and paid. OnRebirthClick checks the level and the game
 * state, with a video in between if the toggle is on, and GiveStone then pays, halves the level
 * and opens a hole. A timer closes the dialog and hands the hole to BringSquadBack, and once the
 * hole has shrunk FinishRebirth ends the rebirth.
 */
#include "screens/rebirth/RebirthDialog.h"

#include "battle/flow/GameManager.h"
#include "battle/stage/BlackHole.h"
#include "battle/stage/SceneView.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/SoliderManager.h"
#include "client/host/Defines.h"
#include "client/host/EventManage.h"
#include "client/platform/StatEvent.h"
#include "core/security/PlayerPrefsAES.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Hud.h"
#include "generated/text/Rebirth.h"
#include "model/economy/CommonService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "model/upgrades/ResearchService.h"
#include "screens/rebirth/RebirthGetMoreStoneDialog.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/widgets/MapPoints.h"

namespace barricade {
namespace {

// In scaled seconds. The squad comes out of the hole just after its new area has begun.
constexpr float AreaDelay = 2;
// Must stay above AreaDelay, because BringSquadBack takes its anchor from whichever scene is
// current at that moment.
constexpr float ReturnDelay = 2.1f;
// Counted from the squad's return, so the hole starts to close about 2.9 s after the rebirth began
// and is gone at about 3.7 s.
constexpr float ShrinkDelay = 0.8f;
constexpr float ShrinkSeconds = 0.8f;
// From the skill anchor.
constexpr float SquadOrigin = 11;

// The offer's dialog triggers RebirthDone itself when it closes, so triggering it in both branches
// would announce one rebirth twice.
void FinishRebirth(int stones) {
  if (Utils::CheckInRange(MiscConfig::Get().RebirthGetMoreRate)) {
    RebirthGetMoreStoneDialog::Show(stones);
  } else {
    EventManage::RebirthDone().Trigger();
  }
}

void BringSquadBack(Ref<SceneObject> hole, int stones) {
  // The new area may lie on another battlefield than the one on which the hole opened.
  const Ref<SceneObject> anchor = SceneView::Current().ActiveSkillPos;
  hole->SetParent(anchor, Keep::Local);
  SoliderManager::Ins()->ComeFromHole(anchor->Position() + anchor->Forward() * SquadOrigin);
  // The delay leaves the squad time to come out first. The stone count travels in the capture
  // because the dialog has been closed by now.
  tween::Scale(hole, 0, ShrinkSeconds).WithDelay(ShrinkDelay).OnComplete([hole, stones] {
    hole->Destroy();
    FinishRebirth(stones);
  });
}

}  // namespace

REGISTER_COMPONENT(RebirthDialog);

void RebirthDialog::Describe(Type<RebirthDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("stoneLabel", &RebirthDialog::stoneLabel)
      .Field("starLabel", &RebirthDialog::starLabel)
      .Field("hpDesLabel", &RebirthDialog::hpDesLabel)
      .Field("attackDesLabel", &RebirthDialog::attackDesLabel)
      .Field("adTipText", &RebirthDialog::adTipText)
      .Field("boxCountText", &RebirthDialog::boxCountText)
      .Field("toggleMark", &RebirthDialog::toggleMark)
      .Field("content", &RebirthDialog::content)
      .Field("effect", &RebirthDialog::effect)
      .Field("LevelPoints", &RebirthDialog::LevelPoints)
      .Method("OnRebirthClick", &RebirthDialog::OnRebirthClick)
      .Method("OnVideoToggleClick", &RebirthDialog::OnVideoToggleClick)
      .Method("OnCloseBtnClick", &RebirthDialog::OnCloseBtnClick)
      .Method("OnBoxClick", &RebirthDialog::OnBoxClick);
}

void RebirthDialog::Show() {
  if (!Ins()) OpenView<RebirthDialog>();
}

void RebirthDialog::OnCreate() {
  EventManage::MaxLevelChange().Register(this, &RebirthDialog::OnMaxLevelChanged);
  EventManage::ChallengeLevelChange().Register(this, &RebirthDialog::OnChallengeLevelChanged);
}

// The rate and the toggle must be loaded before the last call, since the stone count is worked out
// from both.
void RebirthDialog::OnUIShow(const Arguments& args) {
  SingleUiBehaviour::OnUIShow(args);
  _adRate = Services::Research().GetValue(ResearchType::IntensifyStone);
  adTipText->SetText(LocalizedUtil::T(LString::RebirthDialog_DialogMask_Content_Map_adToggle_Text, _adRate));
  // Gives the next multiple of OneMapLevel above the highest level: 2350 shows x3000, and exactly
  // 2000 shows x3000 too.
  boxCountText->SetText(Utils::Numbered("x", (Services::Common().MaxLevel() / OneMapLevel + 1) * OneMapLevel));
  isVideoToggleOn = PlayerPrefsAES::GetBool(VIDEO_Toggle);
  toggleMark->SetActive(isVideoToggleOn);
  RefreshUIByMaxLevel();
  OnChallengeLevelChanged();
}

void RebirthDialog::OnChallengeLevelChanged() {
  RefreshUIStones();
  RefreshLevelPoints();
}

void RebirthDialog::RefreshUIByMaxLevel() {
  const CommonService& common = Services::Common();
  // A star counts once its level has been passed: a highest level equal to OneStarNeedLevel still
  // shows x0, one level more shows x1.
  starLabel->SetText(Utils::Numbered("x", (common.MaxLevel() - 1) / OneStarNeedLevel));
  const int bonus = Utils::ToPercent(common.GetUpPropByStar());
  hpDesLabel->SetText(LocalizedUtil::T(LString::REBIRTHDIALOG_REFRESHUIBYMAXLEVEL, bonus));
  attackDesLabel->SetText(LocalizedUtil::T(LString::REBIRTHDIALOG_REFRESHUIBYMAXLEVEL_1, bonus));
}

// Half the level, rounded down, plus the video's percentage if the toggle is on. Level 101 gives
// 50, and a rate of 50 makes that 75. Starting from the level each time keeps repeated toggling
// from piling up the bonus.
void RebirthDialog::RefreshUIStones() {
  stoneCount = Services::Common().ChallengeLevel() / 2;
  if (isVideoToggleOn) stoneCount = Saturate((_adRate / 100 + 1) * static_cast<float>(stoneCount));
  stoneLabel->SetText(std::to_string(stoneCount));
}

void RebirthDialog::RefreshLevelPoints() {
  int index = 0;
  for (const Ref<RebirthLevelPoint>& point : LevelPoints) point->RefreshPoint(++index);
}

void RebirthDialog::OnVideoToggleClick() {
  isVideoToggleOn = !isVideoToggleOn;
  toggleMark->SetActive(isVideoToggleOn);
  PlayerPrefsAES::SetBool(VIDEO_Toggle, isVideoToggleOn);
  RefreshUIStones();
}

// Answers with a text and hands nothing out. With a stored count of 2, level 1999 gives 1 and the
// first text, level 2000 gives 2 and the second.
void RebirthDialog::OnBoxClick() {
  const bool earned = Services::Common().ChallengeLevel() / OneMapLevel < PlayerPrefsAES::GetInt(Defines::AwardBox);
  Toast(earned ? LString::CS_Rebirth_Dialog_3 : LString::CS_Rebirth_Dialog_4);
}

void RebirthDialog::OnRebirthClick() {
  // Level 1 would halve to level 0 and pay no stones; level 2 is the lowest that works, with one
  // stone and a return to level 1.
  if (Services::Common().ChallengeLevel() <= rebirthMinLevel) return Toast(LString::CS_Rebirth_Dialog_1);
  if (GameManager::Ins()->GameState == GameState::LevelSwitch) return Toast(LString::UI_HEROIDLE_CHECKSTATE);
  if (!isVideoToggleOn) return GiveStone();
  OfferVideo(this, {"RebirthAdClick", "RebirthAdGet"}, [this] { GiveStone(); });
}

void RebirthDialog::GiveStone() {
  // Setting the level recounts the stones.
  const int stones = stoneCount;
  // Worked out before ImmediateSetLevel, since halving the changed level would give a quarter of
  // the old one.
  const int newLevel = Services::Common().ChallengeLevel() / 2;
  MainBoard::Ins()->ShowDeadTip(false);
  Toast(LString::CS_Rebirth_Dialog_2, newLevel);
  Services::Common().ChangeItemAmount(ItemType::IntensifyStone, stones);
  GameManager::Ins()->ImmediateSetLevel(newLevel, AreaDelay);

  // The dialog stays open behind the effect until the timer closes it.
  content->SetActive(false);
  effect->SetActive(true);
  const Ref<SceneObject> hole = OpenRebirthHole();
  SoundManager::Ins()->PlayMusicByType(MusicType::Rebirth);
  // The rebirth runs to its end even if something else closes this dialog first.
  const auto comeBack = [self = Ref<RebirthDialog>(this), hole, stones] {
    if (self) self->CloseThis();
    if (hole) BringSquadBack(hole, stones);
  };
  Timer::Schedule(comeBack, ReturnDelay);
  StatEvent::Rebirth.Trigger({{"RebirthType", isVideoToggleOn ? "ByAd" : "Normal"}});
}

}  // namespace barricade
