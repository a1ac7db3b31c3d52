/*
 * Sells attempts to raise an active skill and tracks their chance. A click pays, draws the
 * outcome, applies it at once and opens UpSkillResult, whose callback redraws this dialog. The
 * chance gained by failures lives only in _prob, so opening the dialog anew starts again from the
 * skill's own Prob.
 */
#include "screens/hero/UpSkillDialog.h"

#include "client/platform/StatEvent.h"
#include "generated/text/HeroScreens.h"
#include "model/services/MiscConfig.h"
#include "screens/hero/UpSkillResult.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Payment.h"
#include "shell/common/Views.h"
#include "shell/widgets/ItemIcon.h"

namespace barricade {

REGISTER_COMPONENT(UpSkillDialog);

void UpSkillDialog::Describe(Type<UpSkillDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("probText", &UpSkillDialog::probText)
      .Field("skillName", &UpSkillDialog::skillName)
      .Field("skillDesc", &UpSkillDialog::skillDesc)
      .Field("costItem", &UpSkillDialog::costItem)
      .Field("skillIcon", &UpSkillDialog::skillIcon)
      .Field("maxTextObj", &UpSkillDialog::maxTextObj)
      .Method("OnUIShowArgs", &UpSkillDialog::OnUIShowArgs)
      .Method("OnClick", &UpSkillDialog::OnClick);
}

void UpSkillDialog::Show(ActionSkillPtr info) { OpenDialog<UpSkillDialog>(std::move(info)); }

void UpSkillDialog::OnUIShowArgs(ActionSkillPtr info) {
  _info = std::move(info);
  _prob = _info->Prob;
  skillName->SetText(_info->Data.Name());
  RefreshUI();
}

void UpSkillDialog::RefreshUI() {
  const bool isMax = _info->IsMaxRank();
  skillDesc->SetText(_info->Data.Desc());
  probText->SetText(LocalizedUtil::T(LString::UI_UPSKILLDIALOG_REFRESHUI, _prob));
  probText->Object().SetActive(!isMax);
  skillIcon->SetIcon(_info);
  maxTextObj->SetActive(isMax);
  costItem->Object().SetActive(!isMax);
  if (!isMax) costItem->SetItem(_info->UpCost);
}

void UpSkillDialog::OnClick() {
  // At the top rank a click only brings a message, before any payment.
  if (_info->IsMaxRank()) return Toast(LString::UI_UPSKILLDIALOG_ONCLICK);
  if (!PayOrToast(_info->UpCost)) return;
  // The outcome counts together with the payment, so no way of leaving the result can lose it. Only its showing waits.
  const bool isSuccess = Random::Range(0, 100) < _prob;
  Apply(isSuccess);
  // Until the result begins to close, this dialog keeps showing the old values. It may be gone by
  // then, so the callback checks its reference.
  UpSkillResult::Show(isSuccess, [self = Ref<UpSkillDialog>(this)] {
    if (self) self->RefreshUI();
  });
}

void UpSkillDialog::Apply(bool isSuccess) {
  if (!isSuccess) {
    // With a chance of 30 and an added 10, a failure leads to 40; from 95 the cap gives 100.
    _prob = std::min(100, _prob + MiscConfig::Get().UpSkillLoseAddProb);
    return;
  }
  _info->UpSkill();
  // Read after UpSkill, so the next attempt starts from the raised skill's own chance, without the
  // gain from failures.
  _prob = _info->Prob;
  StatEvent::HeroSkill.Trigger({{"UpActionSkill", Format("ID:{0}", _info->Data.ID)}});
}

}  // namespace barricade
