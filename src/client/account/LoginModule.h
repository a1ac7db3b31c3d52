// Chooses between the game's own account service and the host's login, and logs a known player in at the start.
#pragma once

#include <optional>

#include "client/account/TLPassLogin.h"
#include "client/host/BaseModule.h"

namespace barricade {

class LoginModule : public BaseModule {
 public:
  using BaseModule::BaseModule;

  // With stored credentials, continues only when the login has answered or failed.
  void Init(std::function<void()> cb) override;

  void Login(bool isAuto, LoginCallback cb);
  void Logout();
  // The host has logged its player out. Progress belongs to the device, so nothing has to be undone.
  void DoLogout() {}
  void OpenUserCenter();

  // From the host's start-up answer, or from the automatic login.
  std::optional<JObject> LoginData;

 private:
  void OnAutoLogin(const std::optional<JObject>& answer, const std::function<void()>& cb);
};

}  // namespace barricade
