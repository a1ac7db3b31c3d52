// The plain question or notice: a text, and one or two buttons that close it before they act.
#pragma once

#include <functional>
#include <string>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace barricade {

// Texts are shown as they stand; a button with an empty caption is left out. Actions may be null.
class CommonDialog : public UIBehaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<CommonDialog>& type);
  static void Show(const std::string& title, const std::string& content, const std::string& confirmText,
                   const std::string& cancelText, Action confirmAction, Action cancelAction);
  static void Confirm(const std::string& content, Action confirmAction, Action cancelAction = {});
  static void Confirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                      Action confirmAction, Action cancelAction = {});
  static void Alert(const std::string& content, Action confirmAction = {});
  static void Alert(const std::string& content, const std::string& confirmText, Action confirmAction = {});

  void OnUIShowArgs(const std::string& title, const std::string& content, const std::string& confirmText,
                    const std::string& cancelText, const Action& confirmAction, const Action& cancelAction);
  void ConfirmClick() { Answer(confirmAction_); }
  void CancelClick() { Answer(cancelAction_); }

 private:
  void Answer(const Action& action);

  // Its parent, the plate, is hidden with it.
  Ref<Text> TitleText;
  Ref<Text> ContentText;
  Ref<Text> ConfirmText;
  Ref<Text> CancelText;
  Ref<Button> BtnConfirm;
  Ref<Button> BtnCancel;
  Action confirmAction_;
  Action cancelAction_;
};

}  // namespace barricade
