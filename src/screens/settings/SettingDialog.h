// The settings: volumes, display mode, camera shake, language, redeem codes and feedback.
#pragma once

#include <string>
#include <vector>

#include "core/json/Json.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class InputField;
}  // namespace engine

namespace barricade {

class SettingModeItem;

class SettingDialog : public UIBehaviour {
 public:
  static void Describe(Type<SettingDialog>& type);
  static void Show();
  // The request that redeems a code.
  static JObject GetParam(const std::string& code);

  void OnUIShow(const Arguments& args) override;

  void SetModeItem(bool mode);
  void SetSharkModeItem(bool mode);
  void OnCdKeyClick();
  void OnFeedbackClick();

 private:
  std::vector<Ref<SettingModeItem>> modeItems;
  std::vector<Ref<SettingModeItem>> sharkItems;
  Ref<InputField> inputField;
};

}  // namespace barricade
