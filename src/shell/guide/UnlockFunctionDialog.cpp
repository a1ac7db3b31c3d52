/*
 * Fills the dialog with one function's title, icon and description as it opens, and keeps that
 * function for the step after closing. Show hands the info to OpenDialog, OnUIShowArgs receives
 * it, and OnCloseClick passes the stored guide text and position on to ClickByUnlock.
 */
#include "shell/guide/UnlockFunctionDialog.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "shell/common/Looks.h"
#include "shell/common/StampEntry.h"
#include "shell/common/Views.h"
#include "shell/guide/ClickByUnlock.h"

namespace barricade {

REGISTER_COMPONENT(UnlockFunctionDialog);

void UnlockFunctionDialog::Describe(Type<UnlockFunctionDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("label", &UnlockFunctionDialog::label)
      .Field("icon", &UnlockFunctionDialog::icon)
      .Field("titleText", &UnlockFunctionDialog::titleText)
      .Field("descText", &UnlockFunctionDialog::descText)
      .Field("canvasGroup", &UnlockFunctionDialog::canvasGroup)
      .Method("OnUIShowArgs", &UnlockFunctionDialog::OnUIShowArgs)
      .Method("OnCloseClick", &UnlockFunctionDialog::OnCloseClick);
}

void UnlockFunctionDialog::Show(const FunctionInfo& info) { OpenDialog<UnlockFunctionDialog>(info); }

void UnlockFunctionDialog::OnUIShowArgs(const FunctionInfo& info) {
  _info = info;
  PlayStampEntry(canvasGroup, label);
  titleText->SetText(info.FunctionTitle);
  ShowAtOwnSize(*icon, info.Icon);
  descText->SetText(info.FunctionDesc);
}

void UnlockFunctionDialog::OnCloseClick() {
  // This dialog is closed before the pointer is shown. The text and position come from the copy in
  // _info, so the caller's info need not last.
  CloseThis();
  ClickByUnlock::Show(_info.GuideText, _info.GuidePos);
}

}  // namespace barricade
