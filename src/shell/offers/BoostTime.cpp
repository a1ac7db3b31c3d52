/*
 * Switches a caption between its idle content and a running countdown. The base class does all the
 * display work, while each subclass supplies the change event, the running flag and the seconds
 * left from its own keeper. The caption listens only while enabled, and every change event leads
 * to a full Refresh.
 */
#include "shell/offers/BoostTime.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "model/economy/DoubleAttackService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/offers/AutoMerge.h"

namespace barricade {

REGISTER_COMPONENT(DoubleAttackTime);
REGISTER_COMPONENT(AutoMergeTime);

void BoostTime::Describe(Type<BoostTime>& type) {
  type.Field("originText", &BoostTime::originText).Field("timeText", &BoostTime::timeText);
}

void BoostTime::OnEnable() {
  Event<>* changed = Changed();
  // Without a keeper there is no state to read either, so Refresh must not run: the subclasses'
  // IsRun would reach into an absent object.
  if (!changed) return;
  changed->Subscribe(this, &BoostTime::Refresh);
  Refresh();
}

void BoostTime::OnDisable() {
  if (Event<>* changed = Changed()) changed->Unsubscribe(this);
}

void BoostTime::Refresh() {
  originText->SetActive(!IsRun());
  timeText->Object().SetActive(IsRun());
  // Ends the previous countdown first; otherwise each change event during a boost would add
  // another loop writing to the same text.
  StopAllRoutines();
  if (IsRun()) StartRoutine(CountDown());
}

// Only displays the keeper's value and never lowers it. When the time runs out the loop just ends,
// and the idle content returns with the next Refresh.
Routine BoostTime::CountDown() {
  while (SurplusTime() > 0) {
    timeText->SetText(TimeUtil::FormatTime(SurplusTime()));
    co_await RealSeconds(1);
  }
}

void DoubleAttackTime::Describe(Type<DoubleAttackTime>& type) { type.Base<BoostTime>(); }

Event<>* DoubleAttackTime::Changed() const {
  return Services::IsLoaded() ? &Services::DoubleAttack().DoubleAttackChange : nullptr;
}

bool DoubleAttackTime::IsRun() const { return Services::DoubleAttack().IsRun; }

int64_t DoubleAttackTime::SurplusTime() const { return Services::DoubleAttack().SurplusTime; }

void AutoMergeTime::Describe(Type<AutoMergeTime>& type) { type.Base<BoostTime>(); }

Event<>* AutoMergeTime::Changed() const { return AutoMerge::Ins() ? &AutoMerge::Ins()->AutoMergeChange : nullptr; }

bool AutoMergeTime::IsRun() const { return AutoMerge::Ins()->IsRun; }

int64_t AutoMergeTime::SurplusTime() const { return AutoMerge::Ins()->SurplusTime; }

}  // namespace barricade
