/*
 * Shows a message with up to two buttons and runs the action of the one chosen. Confirm and Alert
 * fill in defaults and end in Show, which opens the dialog, and OnUIShowArgs then receives the
 * same values. Answer closes the dialog before it acts.
 */
#include "shell/common/CommonDialog.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Shell.h"
#include "shell/common/Views.h"

namespace barricade {

namespace {

// An empty text hides the whole part, which is how callers leave out a title or a button.
void ShowUnlessEmpty(SceneObject& part, Text& label, const std::string& text) {
  part.SetActive(!text.empty());
  label.SetText(text);
}

}  // namespace

REGISTER_COMPONENT(CommonDialog);

void CommonDialog::Describe(Type<CommonDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("TitleText", &CommonDialog::TitleText)
      .Field("ContentText", &CommonDialog::ContentText)
      .Field("ConfirmText", &CommonDialog::ConfirmText)
      .Field("CancelText", &CommonDialog::CancelText)
      .Field("BtnConfirm", &CommonDialog::BtnConfirm)
      .Field("BtnCancel", &CommonDialog::BtnCancel)
      .Method("OnUIShowArgs", &CommonDialog::OnUIShowArgs)
      .Method("ConfirmClick", &CommonDialog::ConfirmClick)
      .Method("CancelClick", &CommonDialog::CancelClick);
}

void CommonDialog::Show(const std::string& title, const std::string& content, const std::string& confirmText,
                        const std::string& cancelText, Action confirmAction, Action cancelAction) {
  // The arguments must keep the order and number of OnUIShowArgs's parameters, which take them up.
  OpenDialog<CommonDialog>(title, content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction));
}

void CommonDialog::Confirm(const std::string& content, Action confirmAction, Action cancelAction) {
  Confirm(content, LocalizedUtil::T(LString::UI_COMMONDIALOG), LocalizedUtil::T(LString::UI_COMMONDIALOG_1),
          std::move(confirmAction), std::move(cancelAction));
}

void CommonDialog::Confirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                           Action confirmAction, Action cancelAction) {
  Show("", content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction));
}

void CommonDialog::Alert(const std::string& content, Action confirmAction) {
  Alert(content, LocalizedUtil::T(LString::UI_COMMONDIALOG), std::move(confirmAction));
}

void CommonDialog::Alert(const std::string& content, const std::string& confirmText, Action confirmAction) {
  // The empty cancel text hides that button, so no cancel action is needed.
  Show("", content, confirmText, "", std::move(confirmAction), nullptr);
}

void CommonDialog::OnUIShowArgs(const std::string& title, const std::string& content, const std::string& confirmText,
                                const std::string& cancelText, const Action& confirmAction,
                                const Action& cancelAction) {
  // The title is optional in a template. Its parent is hidden rather than the label alone, so
  // whatever else the parent holds goes with it.
  if (TitleText) ShowUnlessEmpty(*TitleText->Object().Parent(), *TitleText, title);
  ShowUnlessEmpty(ContentText->Object(), *ContentText, content);
  ShowUnlessEmpty(BtnConfirm->Object(), *ConfirmText, confirmText);
  ShowUnlessEmpty(BtnCancel->Object(), *CancelText, cancelText);
  // Both are replaced at each showing, even by empty ones, so no action is left from an earlier
  // message.
  confirmAction_ = confirmAction;
  cancelAction_ = cancelAction;
}

void CommonDialog::Answer(const Action& action) {
  // A click that arrives once the dialog is no longer open is ignored, so it cannot run an action
  // again.
  if (!IsOpen()) return;
  // Closing comes first, so that an action which shows another message does not have it closed
  // straight away.
  CloseThis();
  // An empty action is allowed, and the button then just closes the dialog.
  if (action) action();
}

}  // namespace barricade
