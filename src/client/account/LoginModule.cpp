#include "client/account/LoginModule.h"

#include "client/account/TLPassUI.h"
#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "client/native/NativeModule.h"

namespace barricade {

void LoginModule::Init(std::function<void()> cb) {
  client_.Native->RegisterEvent(Defines::LogoutEvent, this, [this](const auto&) { DoLogout(); });
  // A device that once logged in keeps using the account service.
  if (!TLPassLogin::Username().empty()) client_.Config.UseTarlo = true;
  if (!client_.Config.UseTarlo) return cb();
  TLPassLogin::SetAppID(client_.Config.TarloAppID);
  TLPassLogin::AutoLogin([self = Ref<LoginModule>(this), cb](const std::optional<JObject>& answer) {
    if (self) self->OnAutoLogin(answer, cb);
  });
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
  if (client_.Config.UseTarlo) return TLPassUI::Show(client_.Config.TarloAppID, std::move(cb), false);
  client_.Native->Login({{"autoVisitor", isAuto}}, std::move(cb));
}

void LoginModule::Logout() { NativeModule::Logout(); }

void LoginModule::OpenUserCenter() {
  if (!client_.Config.UseTarlo) return NativeModule::OpenUserCenter();
  TLPassLogin::SetAppID(client_.Config.TarloAppID);
  TLPassLogin::OpenUserCenter();
}

void LoginModule::OnAutoLogin(const std::optional<JObject>& answer, const std::function<void()>& cb) {
  LoginData = answer;
  cb();
  if (LoginData && !TLPassLogin::isBindCard()) TLPassUI::Show(client_.Config.TarloAppID, nullptr, true);
}

}  // namespace barricade
