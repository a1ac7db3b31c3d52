/*
 * Ties two switches to the settings behind them, and handles redeem codes and feedback. On
 * opening, each switch's items receive the current value and a callback; a press returns through
 * that callback, which applies the value and redraws the ticks. A redeem code goes to the server,
 * and its reply pays the rewards even if the dialog has gone by then.
 */
#include "screens/settings/SettingDialog.h"

#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "client/platform/ZunoGameCenter.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/InputField.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "screens/settings/SettingItems.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/guide/ChooseMode.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {
namespace {

// Only the opening call passes a callback. Later calls leave it empty, which makes the items keep
// theirs and merely move the tick.
void Tick(const std::vector<Ref<SettingModeItem>>& choices, bool mode, const SettingModeItem::Apply& onClick = {}) {
  for (const Ref<SettingModeItem>& choice : choices) choice->SetItem(mode, onClick);
}

void PayRedeemed(const JToken& rewards) {
  std::vector<Item> items;
  for (const JToken& reward : rewards.OptArray()) items.emplace_back(reward);
  GetItemDialog::Show(items);
  // The code cannot be used again, so what it gave must survive a crash.
  Services::SaveWithFrame();
}

}  // namespace

REGISTER_COMPONENT(SettingDialog);

void SettingDialog::Describe(Type<SettingDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("modeItems", &SettingDialog::modeItems)
      .Field("sharkItems", &SettingDialog::sharkItems)
      .Field("inputField", &SettingDialog::inputField)
      .Method("OnCdKeyClick", &SettingDialog::OnCdKeyClick)
      .Method("OnFeedbackClick", &SettingDialog::OnFeedbackClick);
}

void SettingDialog::Show() { OpenDialog<SettingDialog>(); }

JObject SettingDialog::GetParam(const std::string& code) {
  const std::shared_ptr<const ZunoGameConfig> app = ZunoGameCenter::AppConfig();
  return {{"appId", app->AppID()}, {"uid", app->UDID()}, {"pkgType", app->PkgType()}, {"code", code}};
}

void SettingDialog::OnUIShow(const Arguments& /*args*/) {
  Tick(modeItems, Services::Common().BloodyMode, [this](bool mode) { SetModeItem(mode); });
  Tick(sharkItems, Services::Common().SharkMode, [this](bool mode) { SetSharkModeItem(mode); });
}

// The mode is applied through ChooseMode, then the whole row is redrawn: for true, items whose own
// value is true show their tick and the others hide it.
void SettingDialog::SetModeItem(bool mode) {
  ChooseMode::UseMode(mode);
  Tick(modeItems, mode);
}

void SettingDialog::SetSharkModeItem(bool mode) {
  Services::Common().SharkMode = mode;
  Tick(sharkItems, mode);
}

void SettingDialog::OnCdKeyClick() {
  const std::string code = inputField->GetText();
  if (code.empty()) return;
  // The reply arrives later, perhaps after the dialog has closed, so the callback holds this
  // reference and tests it instead of using `this`.
  const Ref<SettingDialog> self = this;
  ZunoGameCenter::RequestAPI("Client.UseRedeemCode", GetParam(code), [self](const ApiReply& reply) {
    // Either error ends the callback with the dialog left as it is, so the player can correct the
    // code or send it again.
    if (reply.netErr) return CommonTip::Show(*reply.netErr);
    if (reply.err) return CommonTip::Show(*reply.err);
    // Only the closing depends on the dialog. The payment stands outside the test, because by now
    // the server has accepted the code.
    if (self) self->CloseThis();
    PayRedeemed(reply.ret);
  });
}

void SettingDialog::OnFeedbackClick() { Client::Ins()->Native->OpenNativeView(ZunoGameCenter::FeedBackURL()); }

}  // namespace barricade
