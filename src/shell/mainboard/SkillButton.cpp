/*
 * Drives one skill button through three states: locked, ready and cooling down. While enabled, it
 * listens to its SkillInfo and to the max-level event; those callbacks redraw the level, the
 * countdown and the lock. A click goes through OpenClick, which either fires the skill directly
 * or, while an offer stands, plays a video first. The offer is rolled after a direct firing and
 * withdrawn when the cooldown ends or the video has paid for a use.
 */
#include "shell/mainboard/SkillButton.h"

#include "battle/skills/SkillManager.h"
#include "client/host/EventManage.h"
#include "client/platform/StatEvent.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/WidgetTweens.h"
#include "generated/text/Hud.h"
#include "model/heroes/HeroService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/upgrades/SkillService.h"
#include "shell/common/Ads.h"
#include "shell/common/BattleGate.h"
#include "shell/common/CommonTip.h"
#include "shell/guide/ClickByUnlock.h"
#include "shell/guide/UnlockFunctionDialog.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {

void SkillButton::Describe(Type<SkillButton>& type) {
  type.Field("type", &SkillButton::type)
      .Field("skillIcon", &SkillButton::skillIcon)
      .Field("blackImg", &SkillButton::blackImg)
      .Field("timeText", &SkillButton::timeText)
      .Field("unlockText", &SkillButton::unlockText)
      .Field("levelText", &SkillButton::levelText)
      .Field("lockObj", &SkillButton::lockObj)
      .Field("adObj", &SkillButton::adObj)
      .Method("OpenClick", &SkillButton::OpenClick);
}
REGISTER_COMPONENT(SkillButton);

SkillInfo& SkillButton::Info() const { return Services::Skill().GetSkillInfo(type); }

// Subscribes before the unlock test, because a locked button still has to hear the level change
// that unlocks it.
void SkillButton::OnEnable() {
  Info().OnSkillChange.Subscribe(this, &SkillButton::OnSkillChange);
  Info().OnSkillUpgrade.Subscribe(this, &SkillButton::OnSkillUpgrade);
  EventManage::MaxLevelChange().Register(this, &SkillButton::LevelChange);
  if (!Info().IsUnlock()) return;
  OnSkillChange(Info().IsCoolDown());
  OnSkillUpgrade();
  // The level may have risen while the button was hidden.
  LevelChange();
}

void SkillButton::OnStart() {
  SetOffer(false);
  skillIcon->SetSprite(HeroService::GetSkillIcon(type));
  // locked_ is false until this point, so LevelChange announces nothing before the lock has been
  // recorded here.
  locked_ = !Info().IsUnlock();
  lockObj->SetActive(locked_);
  if (!locked_) return;
  timeText->Object().SetActive(false);
  levelText->Object().SetActive(false);
  unlockText->SetText(std::to_string(Info().Data.Unlock));
}

void SkillButton::OnDisable() {
  Info().OnSkillChange.Unsubscribe(this);
  Info().OnSkillUpgrade.Unsubscribe(this);
  EventManage::MaxLevelChange().Remove(this);
}

void SkillButton::OnSkillUpgrade() {
  levelText->Object().SetActive(true);
  levelText->SetText(Utils::ToLevelText(Info().Level));
}

// Both the old countdown and any running fill tween are stopped first, since either would go on
// writing to the texts or the fill set below.
void SkillButton::OnSkillChange(bool coolDown) {
  countdown_.Stop();
  tween::Kill(blackImg);
  timeText->Object().SetActive(coolDown);
  if (coolDown) {
    countdown_ = StartRoutine(DoCountDown());
  } else {
    blackImg->SetFillAmount(0);
    SetOffer(false);
  }
}

// The remaining time is recomputed from the stamp on each pass, so a late wake-up causes no drift.
// With 30 left of a cooldown of 120, the fill is 0.25.
Routine SkillButton::DoCountDown() {
  do {
    const int64_t remaining = Info().CdStamp - TimeUtil::Timestamp();
    timeText->SetText(TimeUtil::FormatTime(remaining));
    blackImg->SetFillAmount(static_cast<float>(remaining) / static_cast<float>(Info().Data.Cd()));
    co_await RealSeconds(1);
  } while (TimeUtil::Timestamp() < Info().CdStamp);
  OnSkillChange(false);
}

// Clearing locked_ makes the announcement happen once, however many level changes follow.
void SkillButton::LevelChange() {
  if (!locked_ || !Info().IsUnlock()) return;
  locked_ = false;
  tween::Fill(blackImg, 0, 1);
  lockObj->SetActive(false);
  OnSkillUpgrade();
  AnnounceUnlock();
}

void SkillButton::AnnounceUnlock() {
  const FunctionInfo info{.Icon = skillIcon->GetSprite(),
                          .FunctionDesc = Info().Desc(),
                          .FunctionTitle = Info().Name(),
                          .GuideText = LocalizedUtil::T(LString::Click_Skill),
                          .GuidePos = Object().Position()};
  // The info is captured by value, so the callback does not reach back into this button whenever
  // it runs.
  Timer::WaitDialog([info] { UnlockFunctionDialog::Show(info); });
  Services::Skill().ShowRedPoint = true;
  MainBoard::Ins()->CheckResearchRedPoint(true);
}

void SkillButton::OpenClick() {
  ClickByUnlock::Dismiss();
  if (BattleRefuses()) return;
  if (_isAd) return OfferVideo(this, {.click = "SkillByAdClick"}, [this] { FireByVideo(); });
  Fire();
}

void SkillButton::Fire() {
  const SkillState state = Info().OpenSkill();
  // Both refusals return before the roll, so a failed click neither changes the offer nor counts
  // as a use.
  if (state == SkillState::InCoolDown) return Toast(LString::SkillInCoolDownTip);
  if (state == SkillState::NotUnlock) return Toast(LString::SkillNotUnlockTip, Info().Data.Unlock);
  SetOffer(Utils::GetRandom(MiscConfig::Get().AdSkillProb));
  StatEvent::Skill.Trigger({{"UseByNormal", Utils::Numbered("Skill_", type)}});
}

// Withdraws the offer first, so one video gives one use. The skill goes straight to SkillManager
// and not through OpenSkill, whose cooldown answer would refuse it.
void SkillButton::FireByVideo() {
  SetOffer(false);
  SkillManager::Ins()->UseSkill(Info().Data);
  StatEvent::Skill.Trigger({{"UseByAd", Utils::Numbered("Skill_", type)}});
  ReportVideo("SkillByAdGet");
}

// Keeps the flag that OpenClick reads in step with the marker that the player sees.
void SkillButton::SetOffer(bool open) {
  _isAd = open;
  adObj->SetActive(open);
}

}  // namespace barricade
