/*
 * Fits two kinds of button to what the platform offers. NetControlBtn switches its object on or
 * off by a flag of the client's configuration, and does so again when that changes. SNSButton asks
 * the native side to connect an account and stores a success under a key for its network, from
 * which OnStart restores the look.
 */
#include "shell/common/NetButtons.h"

#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "shell/common/CommonTip.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {

namespace {

bool Supports(const ClientConfig& config, NetBtnType feature) {
  switch (feature) {
    case NetBtnType::Feedback:
      return config.SupportFeedback;
    case NetBtnType::CDKey:
      return config.SupportCDKey;
    case NetBtnType::SNS:
      return config.SupportSNS;
  }
  // Reached only by a value outside the enum, whose button is then hidden.
  return false;
}

}  // namespace

REGISTER_COMPONENT(NetControlBtn);
REGISTER_COMPONENT(SNSButton);

void NetControlBtn::Describe(Type<NetControlBtn>& type) { type.Field("btnType", &NetControlBtn::btnType); }

void NetControlBtn::OnStart() {
  Client::Ins()->Config.OnChange.Subscribe(this, &NetControlBtn::Refresh);
  // The subscription serves later changes; this call applies the configuration as it stands now.
  Refresh();
}

void NetControlBtn::Refresh() { Object().SetActive(Supports(Client::Ins()->Config, btnType)); }

void SNSButton::Describe(Type<SNSButton>& type) { type.Requires<Image>().Field("type", &SNSButton::type); }

void SNSButton::OnPointerClick(const PointerEvent& /*event*/) {
  // The connection counts even if the button is gone by the time of the reply.
  Client::Ins()->Native->ConnectSNS(
      EnumName(type), [self = Ref<SNSButton>(this), key = StateKey()](const std::optional<JObject>& result) {
        // A missing result and one without a true Status both count as failure. Neither the stored
        // flag nor the button changes then, so the player can try again.
        if (!result || !(*result)["Status"].OptBool()) return CommonTip::Show("Connect Failed!");
        // The key was built at the click and captured by value, so this needs nothing from the
        // button.
        PlayerPrefsAES::SetBool(key, true);
        if (self) self->ShowConnected(true);
      });
}

void SNSButton::OnStart() { ShowConnected(PlayerPrefsAES::GetBool(StateKey())); }

void SNSButton::ShowConnected(bool connected) {
  Image& icon = *Object().Get<Image>();
  QuibGrey::SetGreyMaterial(icon, connected);
  icon.raycastTarget = !connected;
}

}  // namespace barricade
